#pragma once

#include <QComboBox>

namespace tonalith {

// A list-only key list that says when it is about to drop down, so it can be filled first.
class KeyCombo : public QComboBox {
    Q_OBJECT

  public:
    using QComboBox::QComboBox;

    void showPopup() override {
        emit aboutToDropDown();
        QComboBox::showPopup();
    }

  signals:
    void aboutToDropDown();
};

} // namespace tonalith
