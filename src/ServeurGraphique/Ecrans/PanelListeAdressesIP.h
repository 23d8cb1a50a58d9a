// TPanelListeAdressesIP: the panel of the publication frames that holds the host-address list: a TListeSelec of one
// column 200 pixels wide over a TContenuAffAdresseIP, both owned (the list goes before its content). Each attachment
// makes a new content for the server shown; new, edited and deleted rows take an in-place entry over their cell
// (255 characters, Enter or Tab validates). Main thread only.
#pragma once

#include <QtWidgets/QWidget>
#include <cstdint>

namespace korvo {

class TContenuAffAdresseIP;
class TListeSelec;

class TPanelListeAdressesIP : public QWidget {
 public:
  explicit TPanelListeAdressesIP(QWidget* AOwner);
  ~TPanelListeAdressesIP() override;

  // The list shows the addresses of the data server (AServeurDonnees) or else of the secondary server; read-only,
  // no row can be created, edited or deleted.
  void Attacher(uint32_t AServeurDonnees, uint32_t AServeurSecondaire, bool ALectureSeule);

  TListeSelec* Liste() const { return FListe; }
  TContenuAffAdresseIP* Contenu() const { return FContenu; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  TListeSelec* FListe = nullptr;
  TContenuAffAdresseIP* FContenu = nullptr;
};

}  // namespace korvo
