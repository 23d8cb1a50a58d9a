#include "ServeurGraphique/Ecrans/GestionSkinZK.h"

#include <string>
#include <utility>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {

namespace {

const TImageSkinZK kSkin0[] = {{"+AjoutItem", "+AjoutItem", false},
                               {"+RetraitItem", "+RetraitItem", false},
                               {"BtnVide", "BtnVide", false},
                               {"Btn3Points", "Btn3Points", false},
                               {"Btn3PointsPetit", "Btn3PointsPetit", false},
                               {"ModifEnMultiSelection", "ModifEnMultiSelection", false},
                               {"FlecheVersLeHautPourListe", "FlecheVersLeHautPourListe", false},
                               {"FlecheVersLeBasPourListe", "FlecheVersLeBasPourListe", false},
                               {"crayon", "crayon", false},
                               {"DeployerDetailLigne", "DeployerDetailLigne", false},
                               {"choixFamille", "choixFamille", false},
                               {"IntervertirColonne", "IntervertirColonne", false},
                               {"CumulSombre", "CumulSombre", false},
                               {"CumulFonce", "CumulFonce", false},
                               {"CumulMoyen", "CumulMoyen", false},
                               {"CumulClair", "CumulClair", false},
                               {"CumulLight", "CumulLight", false},
                               {"CumulerListe", "CumulerListe", false},
                               {"BtnPeriodeSkine", "BtnPeriodeSkine", false},
                               {"DeployerPourLigne", "DeployerPourListe", false},
                               {"DeployerDetailLigneFerme", "DeployerDetailLigneFerme", false},
                               {"DeployerDetailLigneOuvert", "DeployerDetailLigneOuvert", false},
                               {"InsererImage", "InsererImage", false},
                               {"CorrecteurOrthographe", "CorrecteurOrthographe", false},
                               {"AfficherCoursPromo+TD", "AfficherCoursPromo+TD", true},
                               {"AfficherCoursTD+Promo", "AfficherCoursTD+Promo", true},
                               {"AfficherCoursTD+TD", "AfficherCoursTD+TD", true},
                               {"AfficherCoursGroupe+Promo+TD", "AfficherCoursGroupe+Promo+TD", true},
                               {"BtnCoursNonPlaces", "BtnCoursNonPlaces", true},
                               {"AfficherCours+PromoLiee", "AfficherCours+PromoLiee", true},
                               {"AfficherCours+PromoLieePromo", "AfficherCours+PromoLieePromo", true},
                               {"Corbeille", "Corbeille", false},
                               {"Duplication", "Duplication", false},
                               {"AfficherCours+DemandeReservation", "AfficherCours+DemandeReservation", false},
                               {"OeilPourScrollInactif", "OeilPourScrollInactif", false},
                               {"PortraitSilhouette", "PortraitSilhouette", false},
                               {"CumulSombre1Etat", "CumulSombre1Etat", false},
                               {"CumulFonce1Etat", "CumulFonce1Etat", false},
                               {"CumulMoyen1Etat", "CumulMoyen1Etat", false},
                               {"CumulClair1Etat", "CumulClair1Etat", false},
                               {"MasquerCoursAnnules", "MasquerCoursAnnules", false},
                               {"PassageAuPrecedent", "PassageAuPrecedent", false},
                               {"PassageAuSuivant", "PassageAuSuivant", false},
                               {"AnciensEtudiantsPourBandeauTitre", "AnciensEtudiantsPourBandeauTitre", false},
                               {"AfficherCoursPere", "AfficherCoursPere", false}};
const TImageSkinZK kSkin1[] = {{"+AjoutItem", "+AjoutItem", false},
                               {"+RetraitItem", "+RetraitItem", false},
                               {"BtnVide", "BtnVide", false},
                               {"BtnListeVide", "BtnListeVide", false},
                               {"Btn3Points", "Btn3Points", false},
                               {"Btn3PointsPetit", "Btn3PointsPetit", false},
                               {"ModifEnMultiSelection", "ModifEnMultiSelection", false},
                               {"TriCurseur", "TriCurseur", false},
                               {"FlecheVersLeHautPourListe", "FlecheVersLeHautPourListe", false},
                               {"FlecheVersLeBasPourListe", "FlecheVersLeBasPourListe", false},
                               {"AgrandissementFicheCours", "AgrandissementFicheCours", false},
                               {"crayon", "crayon", false},
                               {"DeployerDetailLigne", "DeployerDetailLigne", false},
                               {"CumulFonce", "CumulFonce", false},
                               {"CumulMoyen", "CumulMoyen", false},
                               {"CumulClair", "CumulClair", false},
                               {"CumulLight", "CumulLight", false},
                               {"CumulerListe", "CumulerListe", false},
                               {"BtnPeriodeSkine", "BtnPeriodeSkine", false},
                               {"choixFamille", "choixFamille", false},
                               {"IntervertirColonne", "IntervertirColonne", false},
                               {"IntervertirLigneDerriere", "IntervertirLigneDerriere", false},
                               {"IntervertirLigneDevant", "IntervertirLigneDevant", false},
                               {"DeployerDetailLigneFerme", "DeployerDetailLigneFerme", false},
                               {"DeployerDetailLigneOuvert", "DeployerDetailLigneOuvert", false},
                               {"TriPourParametres", "TriPourParametres", false},
                               {"TexteCentre", "TexteCentre", false},
                               {"TexteFerGauche", "TexteFerGauche", false},
                               {"TexteFerDroite", "TexteFerDroite", false},
                               {"OeilPourScrollInactif", "OeilPourScrollInactif", false},
                               {"Rotation+90", "Rotation+90", false},
                               {"Rotation-90", "Rotation-90", false},
                               {"PortraitSilhouette", "PortraitSilhouette", false},
                               {"AfficherCoursPere", "AfficherCoursPere", false}};
const TImageSkinZK kSkin4[] = {{"+AjoutItem", "+AjoutItem", false},
                               {"+RetraitItem", "+RetraitItem", false},
                               {"BtnVide", "BtnVide", false},
                               {"Btn3Points", "Btn3Points", false},
                               {"Btn3PointsPetit", "Btn3PointsPetit", false},
                               {"ModifEnMultiSelection", "ModifEnMultiSelection", false},
                               {"FlecheVersLeHautPourListe", "FlecheVersLeHautPourListe", false},
                               {"FlecheVersLeBasPourListe", "FlecheVersLeBasPourListe", false},
                               {"crayon", "crayon", false},
                               {"DeployerDetailLigne", "DeployerDetailLigne", false},
                               {"choixFamille", "choixFamille", false},
                               {"IntervertirColonne", "IntervertirColonne", false},
                               {"CumulSombre", "CumulSombre", false},
                               {"CumulFonce", "CumulFonce", false},
                               {"CumulMoyen", "CumulMoyen", false},
                               {"CumulClair", "CumulClair", false},
                               {"CumulLight", "CumulLight", false},
                               {"CumulerListe", "CumulerListe", false},
                               {"BtnPeriodeSkine", "BtnPeriodeSkine", false},
                               {"DeployerPourLigne", "DeployerPourListe", false},
                               {"DeployerDetailLigneFerme", "DeployerDetailLigneFerme", false},
                               {"DeployerDetailLigneOuvert", "DeployerDetailLigneOuvert", false},
                               {"InsererImage", "InsererImage", false},
                               {"CorrecteurOrthographe", "CorrecteurOrthographe", false},
                               {"AfficherCoursPromo+TD", "AfficherCoursPromo+TD", true},
                               {"AfficherCoursTD+Promo", "AfficherCoursTD+Promo", true},
                               {"AfficherCoursTD+TD", "AfficherCoursTD+TD", true},
                               {"AfficherCoursGroupe+Promo+TD", "AfficherCoursGroupe+Promo+TD", true},
                               {"BtnCoursNonPlaces", "BtnCoursNonPlaces", true},
                               {"Corbeille", "Corbeille", false},
                               {"Duplication", "Duplication", false},
                               {"AfficherCours+DemandeReservation", "AfficherCours+DemandeReservation", false},
                               {"OeilPourScrollInactif", "OeilPourScrollInactif", false},
                               {"PortraitSilhouette", "PortraitSilhouette", false},
                               {"CumulSombre1Etat", "CumulSombre1Etat", false},
                               {"CumulFonce1Etat", "CumulFonce1Etat", false},
                               {"CumulMoyen1Etat", "CumulMoyen1Etat", false},
                               {"CumulClair1Etat", "CumulClair1Etat", false},
                               {"MasquerCoursAnnules", "MasquerCoursAnnules", false},
                               {"PassageAuPrecedent", "PassageAuPrecedent", false},
                               {"PassageAuSuivant", "PassageAuSuivant", false}};

}  // namespace

std::span<const TImageSkinZK> ImagesSkinZK(int numero) {
  switch (numero) {
    case 0:
      return kSkin0;
    case 1:
      return kSkin1;
    case 4:
      return kSkin4;
    default:
      return {};
  }
}

void TGestionSkinZK::ChargerSkins() {
  const std::pair<int, const TChaineRessource*> skins[] = {
      {0, &GestionSkinZK_RS_JeuMenthe}, {1, &GestionSkinZK_RS_JeuSouris}, {4, &GestionSkinZK_RS_JeuBanquise}};
  for (const auto& [numero, nom] : skins) {
    std::unique_ptr<TKvbsSkinData> skin = CreerSkinData();
    // The list keeps 32-bit bitmaps whose magenta is the transparent colour (it is drawn so).
    for (const TImageSkinZK& image : ImagesSkinZK(numero))
      skin->AjouterImage(ChargerGraphicRessource(TClasseGraphique::Bitmap, image.Ressource), std::string(image.Nom),
                         nullptr, image.Recolorer);
    SetSkinData(numero, std::move(skin));
    TJeuxCouleurs jeu;
    if (ChercherJeuCouleurs(LireChaine(*nom), jeu)) SetJeuCouleurs(numero, jeu);
  }
}

}  // namespace korvo
