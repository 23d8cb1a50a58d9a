// TFrameListeServeurDonneesModeLanceur: the launcher's list of plannings, a skinned list of six columns over the
// rows of TPlanningsLanceur (the copy of the user base) for the connected user, titled "Plannings de <user>"; a user
// who may not administer a planning sees the rights text instead of the list. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "ServeurGraphique/Demarrage/PlanningsLanceur.h"

class QLabel;

namespace korvo {

class TKvSkinListe;

class TFrameListeServeurDonneesModeLanceur : public TKvSkinFrame {
 public:
  explicit TFrameListeServeurDonneesModeLanceur(QWidget* AOwner = nullptr);

  // The rows of the base for that user, again.
  void Actualiser(TBaseXiUTI* ABase, uint32_t AUtilisateur);

  TKvSkinListe* Liste() const { return FListe; }
  QLabel* Titre() const { return FTitre; }
  QLabel* Droits() const { return FDroits; }
  int32_t NombreLignes() const { return static_cast<int32_t>(FLignes.size()); }
  // The current row's texts, for the list's columns.
  std::string TexteCellule(int32_t AColonne) const;

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  QLabel* FTitre = nullptr;
  QLabel* FDroits = nullptr;
  TKvSkinListe* FListe = nullptr;
  std::vector<std::vector<std::string>> FLignes;
  int32_t FCourant = 0;
};

}  // namespace korvo
