# Writes OUTPUT: INPUT compressed with gzip -9n, which leaves the file's name and time out
# of the header so that the same input always gives the same bytes. With FILTER, the input
# goes through that program first (from its standard input to its standard output, as
# scdoc reads and writes). SOURCE_DATE_EPOCH, when given, is the date the filter may print.
#   cmake -DGZIP=... -DINPUT=... -DOUTPUT=... [-DFILTER=...] [-DSOURCE_DATE_EPOCH=...]
#         -P compress.cmake
set(filter)
if(FILTER)
    set(filter COMMAND ${FILTER})
endif()
if(SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
endif()
# Written aside and then moved, so that a failed run leaves no output the build would take
# for up to date.
execute_process(${filter} COMMAND ${GZIP} -9n
    INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT}.part COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUTPUT}.part ${OUTPUT})
