#include "MainForm.h"

#include <iostream>

// Until the window exists: show what the core computes for C7 moved from C to D.
int main() {
    tonalith::MainForm form;
    form.Form_Load();
    form.controls.Enable7 = true;
    form.Enable7_Click();
    form.Combo1_DropDown();
    form.Combo2_DropDown();
    form.controls.Combo1.select(3);
    form.controls.Combo2.select(5);
    form.Root_Click(tonalith::Root::C);
    std::cout << form.controls.Label2 << ": " << form.controls.Label1 << '\n'
              << "transposed " << form.controls.Label5 << ": " << form.controls.Label6 << '\n';
}
