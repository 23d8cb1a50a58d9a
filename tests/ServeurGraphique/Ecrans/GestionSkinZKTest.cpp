// The data server's skin manager: the images of skin data 0, 1 and 4 by name and in order, the recoloured entries,
// the resource "DeployerPourListe" stored as "DeployerPourLigne", and a screenshot of each skin data's strip.
#include "ServeurGraphique/Ecrans/GestionSkinZK.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {
namespace {

const std::vector<std::string> kNoms0{"+AjoutItem",
                                      "+RetraitItem",
                                      "BtnVide",
                                      "Btn3Points",
                                      "Btn3PointsPetit",
                                      "ModifEnMultiSelection",
                                      "FlecheVersLeHautPourListe",
                                      "FlecheVersLeBasPourListe",
                                      "crayon",
                                      "DeployerDetailLigne",
                                      "choixFamille",
                                      "IntervertirColonne",
                                      "CumulSombre",
                                      "CumulFonce",
                                      "CumulMoyen",
                                      "CumulClair",
                                      "CumulLight",
                                      "CumulerListe",
                                      "BtnPeriodeSkine",
                                      "DeployerPourLigne",
                                      "DeployerDetailLigneFerme",
                                      "DeployerDetailLigneOuvert",
                                      "InsererImage",
                                      "CorrecteurOrthographe",
                                      "AfficherCoursPromo+TD",
                                      "AfficherCoursTD+Promo",
                                      "AfficherCoursTD+TD",
                                      "AfficherCoursGroupe+Promo+TD",
                                      "BtnCoursNonPlaces",
                                      "AfficherCours+PromoLiee",
                                      "AfficherCours+PromoLieePromo",
                                      "Corbeille",
                                      "Duplication",
                                      "AfficherCours+DemandeReservation",
                                      "OeilPourScrollInactif",
                                      "PortraitSilhouette",
                                      "CumulSombre1Etat",
                                      "CumulFonce1Etat",
                                      "CumulMoyen1Etat",
                                      "CumulClair1Etat",
                                      "MasquerCoursAnnules",
                                      "PassageAuPrecedent",
                                      "PassageAuSuivant",
                                      "AnciensEtudiantsPourBandeauTitre",
                                      "AfficherCoursPere"};
const std::vector<std::string> kNoms1{"+AjoutItem",
                                      "+RetraitItem",
                                      "BtnVide",
                                      "BtnListeVide",
                                      "Btn3Points",
                                      "Btn3PointsPetit",
                                      "ModifEnMultiSelection",
                                      "TriCurseur",
                                      "FlecheVersLeHautPourListe",
                                      "FlecheVersLeBasPourListe",
                                      "AgrandissementFicheCours",
                                      "crayon",
                                      "DeployerDetailLigne",
                                      "CumulFonce",
                                      "CumulMoyen",
                                      "CumulClair",
                                      "CumulLight",
                                      "CumulerListe",
                                      "BtnPeriodeSkine",
                                      "choixFamille",
                                      "IntervertirColonne",
                                      "IntervertirLigneDerriere",
                                      "IntervertirLigneDevant",
                                      "DeployerDetailLigneFerme",
                                      "DeployerDetailLigneOuvert",
                                      "TriPourParametres",
                                      "TexteCentre",
                                      "TexteFerGauche",
                                      "TexteFerDroite",
                                      "OeilPourScrollInactif",
                                      "Rotation+90",
                                      "Rotation-90",
                                      "PortraitSilhouette",
                                      "AfficherCoursPere"};
const std::vector<std::string> kNoms4{"+AjoutItem",
                                      "+RetraitItem",
                                      "BtnVide",
                                      "Btn3Points",
                                      "Btn3PointsPetit",
                                      "ModifEnMultiSelection",
                                      "FlecheVersLeHautPourListe",
                                      "FlecheVersLeBasPourListe",
                                      "crayon",
                                      "DeployerDetailLigne",
                                      "choixFamille",
                                      "IntervertirColonne",
                                      "CumulSombre",
                                      "CumulFonce",
                                      "CumulMoyen",
                                      "CumulClair",
                                      "CumulLight",
                                      "CumulerListe",
                                      "BtnPeriodeSkine",
                                      "DeployerPourLigne",
                                      "DeployerDetailLigneFerme",
                                      "DeployerDetailLigneOuvert",
                                      "InsererImage",
                                      "CorrecteurOrthographe",
                                      "AfficherCoursPromo+TD",
                                      "AfficherCoursTD+Promo",
                                      "AfficherCoursTD+TD",
                                      "AfficherCoursGroupe+Promo+TD",
                                      "BtnCoursNonPlaces",
                                      "Corbeille",
                                      "Duplication",
                                      "AfficherCours+DemandeReservation",
                                      "OeilPourScrollInactif",
                                      "PortraitSilhouette",
                                      "CumulSombre1Etat",
                                      "CumulFonce1Etat",
                                      "CumulMoyen1Etat",
                                      "CumulClair1Etat",
                                      "MasquerCoursAnnules",
                                      "PassageAuPrecedent",
                                      "PassageAuSuivant"};

class GestionSkinZK : public essai::TEssaiQt {};

// The skin data's first images (the title images follow them).
std::vector<std::string> Noms(const TKvbsSkinData& skin, size_t combien) {
  std::vector<std::string> noms;
  for (const auto& [nom, image] : skin.Images())
    if (noms.size() < combien) noms.push_back(nom);
  return noms;
}

// The images at three times their size on a grey ground (magenta transparent), in rows of at most 600 pixels.
QImage Bande(const TKvbsSkinData& skin, size_t combien) {
  constexpr int kEchelle = 3;
  constexpr int kLargeur = 600;
  std::vector<QRect> places;
  int x = 4;
  int y = 4;
  int hauteurLigne = 0;
  for (size_t i = 0; i < combien; ++i) {
    const QImage& image = skin.Images()[i].second;
    const int l = image.width() * kEchelle;
    const int h = image.height() * kEchelle;
    if (x + l > kLargeur && x > 4) {
      x = 4;
      y += hauteurLigne + 6;
      hauteurLigne = 0;
    }
    places.emplace_back(x, y, l, h);
    x += l + 6;
    hauteurLigne = std::max(hauteurLigne, h);
  }
  QImage bande(kLargeur + 8, y + hauteurLigne + 4, QImage::Format_ARGB32);
  bande.fill(QColor(180, 180, 180));
  QPainter p(&bande);
  for (size_t i = 0; i < combien; ++i) p.drawImage(places[i], ImageAvecTransparence(skin.Images()[i].second));
  return bande;
}

TEST_F(GestionSkinZK, LesImagesDesTroisSkinDataDansLeurOrdre) {
  TGestionnaireInvocateursMultiples evenements;
  TRef<TGestionSkinZK> skins = CreerRef<TGestionSkinZK>(&evenements);
  for (const auto& [numero, attendus] : {std::pair{0, &kNoms0}, std::pair{1, &kNoms1}, std::pair{4, &kNoms4}}) {
    TKvbsSkinData* skin = skins->GetSkinData(numero);
    ASSERT_NE(skin, nullptr) << numero;
    EXPECT_EQ(Noms(*skin, attendus->size()), *attendus) << numero;
    for (size_t i = 0; i < skin->Images().size(); ++i) {
      const auto& [nom, image] = skin->Images()[i];
      EXPECT_NE(nom, "DeployerPourListe") << numero;
      // Every picture of the list is drawn: none is the loader's 2 x 2 stand-in for a missing resource.
      if (i < attendus->size()) EXPECT_GT(image.width(), 2) << nom;
    }
    if (numero != 1) {
      const QImage* deployer = skin->GetImagePng("DeployerPourLigne");
      ASSERT_NE(deployer, nullptr);
      EXPECT_EQ(deployer->size(), QSize(90, 15));
    }
    essai::EnregistrerCapture(Bande(*skin, attendus->size()), "skin_data_" + std::to_string(numero));
  }
  // Recoloured: the seven course-view entries in 0, five of them in 4, none in 1.
  const auto recolorees = [](int numero) {
    std::vector<std::string> noms;
    for (const TImageSkinZK& image : ImagesSkinZK(numero))
      if (image.Recolorer) noms.emplace_back(image.Nom);
    return noms;
  };
  const std::vector<std::string> cinq{"AfficherCoursPromo+TD", "AfficherCoursTD+Promo", "AfficherCoursTD+TD",
                                      "AfficherCoursGroupe+Promo+TD", "BtnCoursNonPlaces"};
  std::vector<std::string> sept = cinq;
  sept.insert(sept.end(), {"AfficherCours+PromoLiee", "AfficherCours+PromoLieePromo"});
  EXPECT_EQ(recolorees(0), sept);
  EXPECT_EQ(recolorees(4), cinq);
  EXPECT_TRUE(recolorees(1).empty());
  EXPECT_TRUE(ImagesSkinZK(2).empty());
}

}  // namespace
}  // namespace korvo
