/*
 * Builds the program's main window and keeps it in step with the chord model. The constructor runs
 * the build functions in stacking order; these store the controls that change later in members and
 * collect the focus order on the way. A user's action becomes a small function on the
 * ChordExplorer, passed to handle(), while showChords() goes the other way and copies the display
 * state from chords_ into the controls. The rest opens the picture and About windows and ends the
 * program by way of the farewell window.
 */
#include "app/MainWindow.h"

#include "app/Accessibility.h"
#include "app/AuxWindows.h"
#include "app/Controls.h"
#include "app/Drawing.h"
#include "app/Fonts.h"
#include "app/KeyCombo.h"
#include "app/Pictures.h"
#include "app/Twips.h"
#include "notation/Descriptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <span>

namespace tonalith {

namespace {

// Client size in twips, as are the positions below. The transposition panel starts at 9840, past
// the right edge, and comes into view only when applyWidth widens the window.
constexpr int kClientWidth = 7530;
constexpr int kClientHeight = 6750;

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The parent owns the widget, so callers keep the pointer only if they need it later. Widget needs
// a constructor that takes just a parent.
template <typename Widget> Widget* place(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& title, const QRect& geometry) {
    auto* box = place<QGroupBox>(parent, name, geometry);
    box->setTitle(title);
    return box;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* caption = place<QLabel>(parent, name, geometry);
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setText(text);
    return caption;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* pushButton = place<QPushButton>(parent, name, geometry);
    pushButton->setText(text);
    return pushButton;
}

// spreadUnderKeys measures the white keys' legend in this font, so it has to be set on the label
// first.
QFont legendFont() {
    return faceFont({Face::MsSansSerif, 8.25, true});
}

// Positions are relative to the frame that holds the buttons; all of them share one size, given
// where they are made.
struct RootButton {
    const char* name;
    const char* caption;
    int left, top;
    Root root;
};

// In focus order: down three columns from A, with B last.
constexpr RootButton kRootButtons[] = {
    {"A", "A", 120, 285, Root::A},           {"ABb", "A#/Bb", 120, 615, Root::ABb},
    {"C", "C", 120, 1290, Root::C},          {"CDb", "C#/Db", 1320, 285, Root::CDb},
    {"D", "D", 1320, 615, Root::D},          {"DEb", "D#/Eb", 1320, 960, Root::DEb},
    {"E", "E", 1320, 1290, Root::E},         {"F", "F", 2460, 285, Root::F},
    {"FGb", "F#/Gb", 2460, 615, Root::FGb},  {"G", "G", 2460, 960, Root::G},
    {"GAb", "G#/Ab", 2460, 1290, Root::GAb}, {"B", "B", 120, 960, Root::B},
};

struct LegendLabel {
    const char* name;
    const char* text;
    int left, top, width, height;
};

// Names sit alternately at heights 120 and 300 because neighbours would overlap on one row:
// "C#/Db" runs from 120 to 705, while "D#/Eb" starts at 660.
constexpr LegendLabel kBlackKeyNames[] = {
    {"Label8", "C#/Db", 120, 120, 585, 195},   {"Label9", "D#/Eb", 660, 300, 585, 195},
    {"Label10", "F#/Gb", 1440, 120, 570, 195}, {"Label11", "G#/Ab", 1920, 300, 585, 195},
    {"Label12", "A#/Bb", 2460, 120, 570, 195},
};

// Each pointer starts lower when its name is in the lower row, 480 instead of 360, and all end at
// 600.
constexpr Line kBlackKeyPointers[] = {
    {"Line8", 420, 360, 420, 600, Ink::WindowText},
    {"Line9", 900, 480, 900, 600, Ink::WindowText},
    {"Line10", 1740, 360, 1740, 600, Ink::WindowText},
    {"Line11", 2220, 480, 2220, 600, Ink::WindowText},
    {"Line12", 2700, 360, 2700, 600, Ink::WindowText},
};

// Letters on lines in the left column, letters in spaces in the right one.
constexpr LegendLabel kStaffLetters[] = {
    {"Label13", "D", 420, 1620, 120, 195}, {"Label14", "E", 120, 1520, 105, 195},
    {"Label15", "F", 420, 1335, 90, 195},  {"Label16", "G", 120, 1215, 120, 195},
    {"Label17", "A", 420, 1050, 105, 195}, {"Label18", "B", 120, 910, 105, 195},
    {"Label19", "C", 420, 765, 105, 195},  {"Label20", "D", 120, 605, 120, 195},
    {"Label21", "E", 420, 480, 105, 195},  {"Label22", "F", 120, 300, 90, 195},
};

// The lines are 300 twips apart, and the left column's letters are centred near them: E, with its
// top at 1520 and 195 high, has its middle at about 1617, beside the line at 1620.
constexpr Line kLegendStaff[] = {
    {"Line18", 0, 420, 660, 420, Ink::Black},   {"Line19", 0, 720, 660, 720, Ink::Black},
    {"Line20", 0, 1020, 660, 1020, Ink::Black}, {"Line21", 0, 1320, 660, 1320, Ink::Black},
    {"Line22", 0, 1620, 660, 1620, Ink::Black},
};

void addLegendLabels(QWidget* parent, std::span<const LegendLabel> labels) {
    for (const LegendLabel& l : labels) {
        QLabel* legend = label(parent, l.name, l.text, twipsRect(l.left, l.top, l.width, l.height));
        legend->setFont(legendFont());
    }
}

// The legend spaces its letters with runs of blanks. Whatever font stands in for the one it
// was written for, widen or narrow each run so that the last letter falls under its key.
void spreadUnderKeys(QLabel* legend, qreal lastLetterCentre) {
    QFont spread = legend->font();
    const QFontMetricsF metrics(spread);
    const QString text = legend->text();
    // Distance from the legend's left edge to the middle of its last letter before any change: all
    // the text but that letter, plus half the letter's width. The text must not be empty.
    const qreal natural =
        metrics.horizontalAdvance(text.chopped(1)) + metrics.horizontalAdvance(text.back()) / 2;
    // Counts runs of blanks, not single blanks, because Qt adds word spacing once to each run.
    // Seven letters give six gaps: if the last letter is centred at 150 pixels and belongs at 186,
    // each run grows by 6. A negative result narrows the runs. At least two letters are needed, or
    // the division is by zero.
    const qsizetype gaps = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() - 1;
    spread.setWordSpacing((lastLetterCentre - natural) / static_cast<qreal>(gaps));
    legend->setFont(spread);
}

// Frames without a caption say what they hold to assistive technology.
void describeLegend(QWidget* frame, const char* name, const char* description) {
    frame->setAccessibleName(QString::fromLatin1(name));
    frame->setAccessibleDescription(QString::fromLatin1(description));
}

// The lines are not kept anywhere: the parent owns them and they do not change afterwards.
void addLines(QWidget* parent, std::span<const Line> lines) {
    for (const Line& line : lines) {
        new LineItem(line, parent);
    }
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    // Comes before any control exists, so that accessibility interfaces are made by the factory
    // from the start.
    installAccessibility();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tonalith"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    // The controls inherit this font, so it is set before they are made and measured.
    setFont(defaultFont());
    setFixedSize(px(kClientWidth), px(kClientHeight));

    // Creation order is drawing order: later controls lie over earlier ones.
    buildRootButtons();
    buildChordOptions();
    buildChordCaptions();
    buildNotePanel();
    buildKeyboard();
    buildStaff();
    buildLegends();
    buildTransposePanel();
    buildWindowButtons();
    // Runs once every build function has added its controls to focusOrder_.
    setFocusOrder();

    // Needs all the controls in place, since it uses the members the build functions fill. It
    // comes before fitTexts so that the chord captions and the panel button have their first texts
    // when they are measured.
    showChords();
    fitTexts(this);
    // Last of all, because showChords sets the window's width and centring depends on it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void MainWindow::buildRootButtons() {
    auto* frame1 =
        frame(this, "Frame1", QStringLiteral("Root Note"), twipsRect(120, 120, 3555, 1740));
    frame1->setToolTip(QStringLiteral("Select root note of chord"));
    // The buttons stay pressed while their root is the chord's; which one that is, the core
    // says. (An exclusive button group would also make the twelve a single tab stop.)
    for (const RootButton& root : kRootButtons) {
        auto* rootButton =
            button(frame1, root.name, root.caption, twipsRect(root.left, root.top, 975, 325));
        // A press flips the button's own state, but showChords sets all of them again from the
        // chosen root.
        rootButton->setCheckable(true);
        rootButton->setFont(faceFont({Face::MsSansSerif, 8.25, true}));
        rootButton->setAccessibleDescription(QStringLiteral("Root note of the chord"));
        // Filed by the value of the root, not by the table's position, because showChords turns an
        // index of this array straight back into a Root.
        rootButtons_[static_cast<std::size_t>(root.root)] = rootButton;
        focusOrder_.push_back(rootButton);
        // Toggled, not clicked: a screen reader's "toggle" action changes the button without
        // a click. Pressing the chosen root again builds its chord again.
        connect(rootButton, &QPushButton::toggled, this, [this, value = root.root] {
            handle([value](ChordExplorer& c) { c.chooseRoot(value); });
        });
    }
}

// The two seventh options share frame2_ as parent, and Qt treats option buttons of one parent as
// exclusive, so choosing one releases the other. showChords shows or hides them together by way of
// the frame.
void MainWindow::buildChordOptions() {
    minor_ = place<QCheckBox>(this, "Minor", twipsRect(180, 2340, 975, 195));
    minor_->setText(QStringLiteral("Minor"));
    enable7_ = place<QCheckBox>(this, "Enable7", twipsRect(180, 2640, 1635, 195));
    enable7_->setText(QStringLiteral("Enable Sevenths"));

    frame2_ = frame(this, "Frame2", QString(), twipsRect(2460, 2160, 1215, 735));
    frame2_->setFont(faceFont({Face::LucidaSansUnicode, 8.25}));
    frame2_->setAccessibleName(QStringLiteral("Sevenths"));
    frame2_->setAccessibleDescription(QStringLiteral("Which seventh the chord adds"));
    seventh_ = place<QRadioButton>(frame2_, "Seventh", twipsRect(120, 180, 975, 255));
    seventh_->setText(QStringLiteral("7th"));
    maj7_ = place<QRadioButton>(frame2_, "Maj7", twipsRect(120, 420, 975, 255));
    maj7_->setText(QStringLiteral("Major 7th"));
    // Tab order differs from the order of creation here: the sevenths come before Minor.
    focusOrder_.insert(focusOrder_.end(), {enable7_, seventh_, maj7_, minor_});

    connect(minor_, &QCheckBox::toggled, this,
            [this](bool ticked) { handle([ticked](ChordExplorer& c) { c.setMinor(ticked); }); });
    connect(enable7_, &QCheckBox::toggled, this, [this](bool ticked) {
        handle([ticked](ChordExplorer& c) { c.setSeventhsEnabled(ticked); });
    });
    connectSeventhOption(seventh_, SeventhOption::Seventh);
    connectSeventhOption(maj7_, SeventhOption::Maj7);
}

// An option's handler runs when the option becomes the selected one.
void MainWindow::connectSeventhOption(QRadioButton* button, SeventhOption option) {
    connect(button, &QRadioButton::toggled, this, [this, option](bool selected) {
        // Changing the choice makes both buttons report a toggle; the one being released is
        // ignored, so the model gets a single call.
        if (selected) {
            handle([option](ChordExplorer& c) { c.chooseSeventh(option); });
        }
    });
}

// Both labels start empty and are filled by showChords. Mind the numbers: label2_ holds the
// chord's name and label1_ its notes.
void MainWindow::buildChordCaptions() {
    // Taken from the palette once, while building; a later change of palette does not reach these
    // labels.
    const QColor highlight = palette().color(QPalette::Highlight);
    auto* frame4 =
        frame(this, "Frame4", QStringLiteral("Chord Name"), twipsRect(3840, 120, 3555, 1095));
    frame4->setAccessibleDescription(QStringLiteral("The name of the chord on display"));
    label2_ = label(frame4, "Label2", QString(), twipsRect(120, 360, 3315, 615));
    label2_->setFont(faceFont({Face::Arial, 24, true, true}));
    setTextColor(label2_, highlight);

    auto* frame5 =
        frame(this, "Frame5", QStringLiteral("Notes of Chord"), twipsRect(3840, 1320, 3555, 1095));
    frame5->setAccessibleDescription(QStringLiteral("The notes of the chord on display"));
    label1_ = label(frame5, "Label1", QString(), twipsRect(120, 360, 3375, 615));
    label1_->setFont(faceFont({Face::Arial, 20.25, true, true}));
    setTextColor(label1_, highlight);
}

void MainWindow::buildNotePanel() {
    auto* frame10 =
        frame(this, "Frame10", QStringLiteral("Note:"), twipsRect(3840, 2520, 3555, 1395));
    frame10->setAccessibleDescription(
        QStringLiteral("Why a seventh chord can show fewer note heads than notes"));
    auto* note = label(frame10, "Label23",
                       QStringLiteral("Some 7th chords represented on the staff may appear to be "
                                      "missing a note. For example, when a chord calls for a G "
                                      "and a G#, the notes will occupy the same space and the "
                                      "\"#\" sign will appear."),
                       twipsRect(120, 240, 3255, 975));
    // Wrapping also decides how fitTexts treats the note: the box stays and the font shrinks if
    // the text is too tall.
    note->setWordWrap(true);
}

// Stacks the drawing from the bottom up: the keys, the lines between them, then the markers, which
// would be covered if they were made earlier. The first entry of kKeys gives the box of the whole
// keyboard's summary.
void MainWindow::buildKeyboard() {
    keyboard_ =
        new DrawingSummary(QStringLiteral("Keyboard"), twipsRect(keyboard::kKeys[0].rect), this);
    for (const Shape& key : keyboard::kKeys) {
        new ShapeItem(key, this);
    }
    addLines(this, keyboard::kSeparators);
    for (const Shape& marker : keyboard::kMarkers) {
        // marks_ is indexed by the Mark value and filled partly here and partly in buildStaff.
        // showChords goes through every index, so each mark needs a widget from one of the two.
        // Every marker in the table must therefore name its mark.
        marks_[static_cast<std::size_t>(*marker.mark)] = new ShapeItem(marker, this);
    }
}

void MainWindow::buildStaff() {
    staff_ = new DrawingSummary(QStringLiteral("Staff"), twipsRect(staff::kClef), this);
    auto* clef = place<QLabel>(this, "Image1", twipsRect(staff::kClef));
    clef->setAccessibleName(QStringLiteral("Treble clef"));
    clef->setPixmap(picture(QStringLiteral("clef")));
    clef->setScaledContents(true);

    // The note heads go over these lines, while the top line is made after the heads and so
    // crosses them.
    addLines(this, staff::kLinesUnderHeads);
    for (const Shape& head : staff::kHeads) {
        marks_[static_cast<std::size_t>(*head.mark)] = new ShapeItem(head, this);
    }
    new LineItem(staff::kTopLine, this);
    for (const staff::Sign& sign : staff::kSigns) {
        const std::string_view name = markObjectName(sign.mark);
        // label() takes a C string, so the name must end in a null character.
        auto* signLabel = label(this, name.data(), qs(sign.text), twipsRect(sign.rect));
        signLabel->setFont(faceFont({Face::MsSansSerif, 18, false, sign.italic}));
        // The italic flag also tells the kinds of sign apart: italic ones are announced as flats,
        // upright ones as sharps.
        signLabel->setAccessibleName(sign.italic ? QStringLiteral("flat")
                                                 : QStringLiteral("sharp"));
        marks_[static_cast<std::size_t>(sign.mark)] = signLabel;
    }
}

// Positions inside the legends count from their frame's corner: the pointer at 420 in Frame8,
// which starts at 120, stands 540 twips from the window's left edge.
void MainWindow::buildLegends() {
    auto* frame8 = frame(this, "Frame8", QString(), twipsRect(120, 3330, 3135, 615));
    describeLegend(frame8, "Black keys", "The names of the black keys");
    addLegendLabels(frame8, kBlackKeyNames);
    addLines(frame8, kBlackKeyPointers);

    auto* frame7 = frame(this, "Frame7", QString(), twipsRect(120, 6180, 3135, 495));
    describeLegend(frame7, "White keys", "The names of the white keys");
    auto* whiteKeyNames =
        label(frame7, "Label7", QStringLiteral("C     D      E     F     G      A     B"),
              twipsRect(120, 180, 2895, 195));
    whiteKeyNames->setFont(legendFont());
    // B's key is centred 2790 twips right of the legend's left edge.
    spreadUnderKeys(whiteKeyNames, px(2790));

    auto* frame9 = frame(this, "Frame9", QString(), twipsRect(6300, 3960, 675, 2175));
    describeLegend(frame9, "Staff positions", "The letter of each line and space of the staff");
    addLegendLabels(frame9, kStaffLetters);
    addLines(frame9, kLegendStaff);
}

// Builds the part of the window that lies beyond its starting width. The result labels and the
// caption of command1_ are left empty here, as showChords supplies them.
void MainWindow::buildTransposePanel() {
    const QColor darkRed(128, 0, 0);
    auto* frame3 = frame(this, "Frame3", QStringLiteral("Transposed Chord Name"),
                         twipsRect(9900, 4620, 3255, 1095));
    frame3->setAccessibleDescription(
        QStringLiteral("The name of the chord moved to the chosen key"));
    label5_ = label(frame3, "Label5", QString(), twipsRect(120, 300, 3015, 615));
    label5_->setFont(faceFont({Face::MonotypeCorsiva, 24, true, true}));
    setTextColor(label5_, darkRed);

    auto* frame6 = frame(this, "Frame6", QStringLiteral("Notes of Trasposed Chord"),
                         twipsRect(9900, 5820, 3255, 1095));
    frame6->setAccessibleDescription(
        QStringLiteral("The notes of the chord moved to the chosen key"));
    label6_ = label(frame6, "Label6", QString(), twipsRect(120, 360, 3015, 615));
    label6_->setFont(faceFont({Face::MonotypeCorsiva, 18, true, true}));
    setTextColor(label6_, darkRed);

    auto* from =
        label(this, "Label3", QStringLiteral("From Key of:"), twipsRect(9900, 7020, 1215, 255));
    auto* to =
        label(this, "Label4", QStringLiteral("To Key of:"), twipsRect(11940, 7020, 1095, 255));
    combo1_ = place<KeyCombo>(this, "Combo1", twipsRect(9900, 7260, 1215, 315));
    combo2_ = place<KeyCombo>(this, "Combo2", twipsRect(11940, 7260, 1215, 315));
    from->setBuddy(combo1_); // a list is named by its label
    to->setBuddy(combo2_);

    command1_ = button(this, "Command1", QString(), twipsRect(9840, 7920, 1695, 440));
    command1_->setToolTip(QStringLiteral("Expands/Hides window"));
    auto* command2 =
        button(this, "Command2", QStringLiteral("&Transpose"), twipsRect(11700, 7860, 1455, 440));
    command2->setToolTip(QStringLiteral("Transposes key of chord selected"));
    command2->hide();
    // The button that opens the panel comes just before the two lists, so Tab leads from it into
    // them.
    focusOrder_.insert(focusOrder_.end(), {command1_, combo1_, combo2_});

    connect(command1_, &QPushButton::clicked, this, [this] {
        // The button is reached from the keyboard only; its access key takes the focus to
        // it, so the key lists are the next Tab stops.
        command1_->setFocus(Qt::ShortcutFocusReason);
        handle([](ChordExplorer& c) { c.togglePanel(); });
    });
    connect(command2, &QPushButton::clicked, this,
            [this] { handle([](ChordExplorer& c) { c.transpose(); }); });
    connectKeyList(combo1_, KeySide::From);
    connectKeyList(combo2_, KeySide::To);
}

// A list fills as it is about to open.
void MainWindow::connectKeyList(KeyCombo* combo, KeySide side) {
    connect(combo, &KeyCombo::aboutToDropDown, this,
            [this, side] { handle([side](ChordExplorer& c) { c.openKeyList(side); }); });
    // activated reports only a choice made by the user, even of the entry already selected, and
    // does not fire when showChords sets the index.
    connect(combo, &QComboBox::activated, this, [this, side](int position) {
        handle([side, position](ChordExplorer& c) { c.pickKey(side, position); });
    });
}

void MainWindow::buildWindowButtons() {
    auto* about =
        button(this, "cmdAbout", QStringLiteral("&About"), twipsRect(5100, 6300, 1095, 375));
    auto* close =
        button(this, "cmdclose", QStringLiteral("&Close"), twipsRect(6360, 6300, 1095, 375));
    // Added last, which ends the Tab order with About and Close.
    focusOrder_.insert(focusOrder_.end(), {about, close});
    connect(about, &QPushButton::clicked, this, &MainWindow::showAboutWindow);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// Qt links tab stops in pairs, so each control is chained to the one before it. The 21 collected
// controls take 20 calls; an empty or single-entry list takes none.
void MainWindow::setFocusOrder() {
    for (std::size_t i = 1; i < focusOrder_.size(); ++i) {
        setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
    }
}

// Copies the whole display state into the controls. Signals are blocked wherever a setter could
// report a change, because the handlers would otherwise send the shown state back to the model as
// if the user had chosen it.
void MainWindow::showChords() {
    const ChordDisplay& c = chords_.display();
    for (std::size_t i = 0; i < rootButtons_.size(); ++i) {
        const QSignalBlocker quiet(rootButtons_[i]); // showing is not the user's choice
        rootButtons_[i]->setChecked(c.chosenRoot == static_cast<Root>(i));
    }
    label1_->setText(qs(c.chordNotes));
    label2_->setText(qs(c.chordName));
    label5_->setText(qs(c.transposedName));
    label6_->setText(qs(c.transposedNotes));
    if (c.marks.bits() != shownMarks_) { // most clicks outside the chord leave the marks be
        shownMarks_ = c.marks.bits();
        for (int i = 0; i < kMarkCount; ++i) {
            marks_[static_cast<std::size_t>(i)]->setVisible(
                c.marks.isVisible(static_cast<Mark>(i)));
        }
        // The summaries' words depend on the marks alone, so they are renewed only together with
        // them.
        keyboard_->setAccessibleDescription(qs(describeKeyboard(c.marks)));
        staff_->setAccessibleDescription(qs(describeStaff(c.marks)));
    }
    frame2_->setVisible(c.seventhChoiceShown);
    // With None both options keep their state: Qt does not let the checked button of an exclusive
    // pair be unchecked directly.
    if (c.seventh != SeventhOption::None) {
        // Both are silenced because checking one also unchecks the other, and each would report
        // it.
        const QSignalBlocker quietSeventh(seventh_);
        const QSignalBlocker quietMaj7(maj7_);
        (c.seventh == SeventhOption::Seventh ? seventh_ : maj7_)->setChecked(true);
    }
    for (auto [combo, list] : {std::pair{combo1_, &c.fromKeys}, std::pair{combo2_, &c.toKeys}}) {
        const QSignalBlocker quiet(combo);
        // Only the counts are compared, so a list must hold the same entries whenever it has the
        // same length. Refilling only on a difference spares a rebuild each time the display is
        // shown.
        if (combo->count() != list->count()) {
            combo->clear();
            for (int i = 0; i < list->count(); ++i) {
                combo->addItem(qs(list->entry(i)));
            }
        }
        combo->setCurrentIndex(list->selected());
    }
    command1_->setText(qs(c.panel.caption()));
    applyWidth(c.panel.width());
}

// Some widths include the window's frame, but setFixedWidth takes the client width. With 8 pixels
// of frame on each side, a total of 660 leaves 644. Until the window has been shown Qt does not
// know its frame, and the difference is 0. The height is left alone.
void MainWindow::applyWidth(WindowWidth width) {
    const int borders = width.includesBorders ? frameGeometry().width() - geometry().width() : 0;
    setFixedWidth(px(width.twips) - borders);
}

// Double-clicks that a child ignores also arrive here, so the spot is checked: bare surface and
// drawing elements count, while labels, frames and other controls do not.
void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget* under = childAt(event->position().toPoint());
    if (under == nullptr || dynamic_cast<DrawingItem*>(under) != nullptr) {
        showPictureWindow();
    }
}

// While the picture window is open, another double-click neither opens a second one nor
// keeps it open longer.
void MainWindow::showPictureWindow() {
    // The window deletes itself when it closes, so pictureWindow_ has to become null by itself, as
    // a QPointer does, for this test to hold.
    if (pictureWindow_ == nullptr) {
        pictureWindow_ = PictureWindow::portrait();
        pictureWindow_->show();
    }
}

// Keeps to a single About window: if one is open it is brought to the front and given the focus.
// As with the picture window, the pointer must clear itself when the window is deleted.
void MainWindow::showAboutWindow() {
    if (aboutWindow_ == nullptr) {
        aboutWindow_ = new AboutWindow(windowIcon());
    }
    aboutWindow_->show();
    aboutWindow_->raise();
    aboutWindow_->activateWindow();
}

// Closing is always accepted, but the program outlives the main window until the farewell has had
// its time. Turning off the automatic quit is what allows this, since a tool window does not keep
// a Qt program running.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // From here on the farewell window decides when the program ends, whichever windows
    // are still open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    PictureWindow* farewell = PictureWindow::farewell();
    // The application is the context, not this window, so the handler still runs if the main
    // window has been destroyed by then.
    connect(farewell, &PictureWindow::timedOut, qApp, [] {
        // Closes whatever else is still open, such as the About window, before the event loop is
        // told to stop.
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    farewell->show();
}

} // namespace tonalith
