#pragma once
// The about box: modal, closed with OK; its two links open their pages and leave it open.

class QWidget;

namespace zodiara::ui {

class UserDialogs;

void ShowAboutBox(QWidget* parent, UserDialogs& dialogs);

}  // namespace zodiara::ui
