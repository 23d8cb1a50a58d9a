// TFrameInformationImportAuto: the last successful automatic import of each kind of data of a planning base, for
// the base information window: a bold title and a list of the kind, the date and the file, one row per kind that
// has one. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/schema/TableCP_Imports.h"

class QLabel;

namespace korvo {

class TKvSkinListe;

KORVO_RS(FrameInformationImportAuto, Titre, "Derniers imports automatiques réalisés");
KORVO_RS(FrameInformationImportAuto, ColonneTable, "Table");
KORVO_RS(FrameInformationImportAuto, ColonneDate, "Date");
KORVO_RS(FrameInformationImportAuto, ColonneFichier, "Fichier");
KORVO_RS(FrameInformationImportAuto, LeA, "le %s à %s");
KORVO_RS(FrameInformationImportAuto, Indication, "Fichier %s importé le %s à %s");

class TFrameInformationImportAuto : public TKvSkinFrame {
 public:
  // The rows of ASources (null: none), collected once, in the order of the import kinds.
  TFrameInformationImportAuto(QWidget* AOwner, TXiSourceImportAuto* ASources);

  int32_t NombreLignes() const { return static_cast<int32_t>(FLignes.size()); }
  // The texts of a row's cell (0 Table, 1 Date, 2 Fichier) and its hint.
  std::string Cellule(int32_t ALigne, int32_t AColonne) const;
  std::string Indication(int32_t ALigne) const;
  // The height the host gives the frame's panel: 18 pixels a row and 68.
  int32_t HauteurPanneau() const { return 18 * NombreLignes() + 68; }
  // The skinned list: one title row, then a row per kind.
  TKvSkinListe* Liste() const { return FListe; }

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  std::vector<TypeSourceImportAuto> FLignes;
  QLabel* FTitre;
  TKvSkinListe* FListe;
};

}  // namespace korvo
