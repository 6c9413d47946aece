#pragma once

class QCoreApplication;

namespace gas {

// Qt's own texts — a text box's or scroll bar's context menu, the buttons of standard dialogs — in Japanese
// like every text of the programs, whatever the desktop's language: Qt's Japanese catalogue is loaded into
// the application. Returns false when the catalogue is not installed; Qt's texts then stay English.
bool installQtJapaneseTexts(QCoreApplication& app);

}  // namespace gas
