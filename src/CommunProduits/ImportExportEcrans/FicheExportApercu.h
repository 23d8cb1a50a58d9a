// TFicheApercuExport: the exported text of the current table as the export writes it, one line per row, read back
// in the target's encoding, in a list whose column is at most 32,000 pixels wide; a single button "Fermer".
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TKvSkinListe;
class TKvbsSkinButton;
class TViewExportBase;
class TViewExportCible;

KORVO_RS(FicheExportApercu, Titre, "Aperçu de l'export");
KORVO_RS(FicheExportApercu, Fermer, "Fermer");

inline constexpr int LargeurMaxApercuExport = 32000;

class TFicheApercuExport : public TKvSkinFormArrondie {
 public:
  explicit TFicheApercuExport(QWidget* AOwner = nullptr);
  // Keeps them (not owned) and builds the preview at once.
  void Initialiser(TViewExportBase* AVue, TViewExportCible* ACible);

  const std::vector<std::string>& Lignes() const { return FLignes; }
  // The skinned list: no title row, a row per line.
  TKvSkinListe* Liste() const { return FListe; }
  TKvbsSkinButton* BoutonFermer() const { return FBtnFermer; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Construire();

  TViewExportBase* FVue = nullptr;
  TViewExportCible* FCible = nullptr;
  std::vector<std::string> FLignes;
  TKvSkinListe* FListe;
  TKvbsSkinButton* FBtnFermer;
};

}  // namespace korvo
