// The assistant message: a message box with the assistant figure (image 3 of the "MonsieurFiche" strip) in a
// yellow title band, "&Fermer" and the title's close button. Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/KvMessages.h"

namespace korvo {

class TKvCustomMrFiche : public TKvMessagesInformations {
 public:
  TKvCustomMrFiche(QWidget* AOwner, const QString& ACaption, const TKvCustomFrameClass& AClassOfCadre,
                   TKvbsSkinData* ASkinData);

 protected:
  void AppliquerApparence() override;
  void ChargerIcone() override;
};

class TKvMrFiche : public TKvCustomMrFiche {
 public:
  explicit TKvMrFiche(QWidget* AOwner, const QString& ACaption = {}, const TKvCustomFrameClass& AClassOfCadre = {},
                      TKvbsSkinData* ASkinData = nullptr);
};

}  // namespace korvo
