#include "ServeurGraphique/Ecrans/GestionSkinZK.h"

#include <utility>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

void TGestionSkinZK::ChargerSkins() {
  const std::pair<int, const TChaineRessource*> skins[] = {
      {0, &GestionSkinZK_RS_JeuMenthe}, {1, &GestionSkinZK_RS_JeuSouris}, {4, &GestionSkinZK_RS_JeuBanquise}};
  for (const auto& [numero, nom] : skins) {
    SetSkinData(numero, CreerSkinData());
    TJeuxCouleurs jeu;
    if (ChercherJeuCouleurs(LireChaine(*nom), jeu)) SetJeuCouleurs(numero, jeu);
  }
}

}  // namespace korvo
