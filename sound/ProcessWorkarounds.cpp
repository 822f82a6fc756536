/*
 * Swaps GLib's default log handler around a callback, and finds threads by name under
 * /proc/self/task to reschedule them.
 */
#include "sound/ProcessWorkarounds.h"

#include <filesystem>
#include <fstream>
#include <glib.h>
#include <sched.h>
#include <string>

namespace tonalith::sound {

namespace {

void dropGlibMessage(const gchar* /*domain*/, GLogLevelFlags /*level*/, const gchar* /*message*/,
                     gpointer /*data*/) {}

} // namespace

void withGlibMessagesDropped(const std::function<void()>& work) {
    const GLogFunc previous = g_log_set_default_handler(dropGlibMessage, nullptr);
    work();
    g_log_set_default_handler(previous, nullptr);
}

void raiseAudioClientThreads() {
    constexpr int kAudioPriority = 60; // FluidSynth's own
    std::error_code error;
    // Given an error code, a directory that cannot be opened yields an empty loop rather than an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name == "threaded-ml") {
            const sched_param priority{.sched_priority = kAudioPriority};
            // The entry's file name is the thread's id, so only that thread changes. A refusal is
            // ignored and leaves its scheduling as it was.
            sched_setscheduler(std::stoi(task.path().filename().string()), SCHED_FIFO, &priority);
        }
    }
}

} // namespace tonalith::sound
