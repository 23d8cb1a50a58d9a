#include "ServeurGraphique/Ecrans/KvOngletsSkinnes.h"

#include <QtGui/QImage>

#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {

TJeuxCouleurs JeuCouleursGris() {
  TJeuxCouleurs jeu;
  jeu.CouleurLight = 0x00F2F2F2;
  jeu.CouleurLegere = 0x00E0E0E0;
  jeu.CouleurLegere2 = 0x00D4D4D4;
  jeu.CouleurClaire = 0x00C8C8C8;
  jeu.CouleurMoyen1 = 0x00B4B4B4;
  jeu.CouleurMoyen2 = 0x00A0A0A0;
  jeu.CouleurFoncee = 0x00808080;
  jeu.CouleurSombre = 0x00606060;
  jeu.Nom = "Gris";
  return jeu;
}

TMethode<TEvenementAvantSelectionObjetAffichage> RequeteActivationParDefaut(TGroupeDeTravail* AGroupe) {
  if (!AGroupe) return {};
  if (TGroupesDeTravail* groupes = AGroupe->GroupesDeTravail())
    return TMethode<TEvenementAvantSelectionObjetAffichage>(groupes, &TGroupesDeTravail::OnQueryActivation);
  return AGroupe->SurAvantSelection;
}

// ---- work group ----

bool TKvGroupeDeTravail::EnGris() const {
  TGroupesDeTravail* groupes = GroupesDeTravail();
  return groupes && groupes->AffichageEnGris();
}

TJeuxCouleurs TKvGroupeDeTravail::GetJeuCouleurs() const {
  return EnGris() ? JeuCouleursGris() : TGroupeDeTravail::GetJeuCouleurs();
}

void TKvGroupeDeTravail::SetJeuCouleurs(const TJeuxCouleurs& AJeu) {
  if (!EnGris()) TGroupeDeTravail::SetJeuCouleurs(AJeu);
}

// ---- tab ----

TKvOnglet::TKvOnglet(TOnglets* AOnglets, std::string AIdent) : TOnglet(AOnglets, std::move(AIdent)) {
  SurAvantSelection =
      RequeteActivationParDefaut(AOnglets ? dynamic_cast<TGroupeDeTravail*>(AOnglets->GetOwner()) : nullptr);
}

TKvOnglet::~TKvOnglet() = default;

std::function<QImage(std::string_view)>& TKvOnglet::ChargeurImages() {
  static std::function<QImage(std::string_view)> chargeur = [](std::string_view ANom) {
    return ChargerGraphicRessource(TClasseGraphique::PngImage, ANom);
  };
  return chargeur;
}

TKvPngImage* TKvOnglet::Image(const std::string& ANom) {
  std::unique_ptr<TKvPngImage>& image = FImages[ANom];
  if (!image) image = std::make_unique<TKvPngImage>(ChargeurImages()(ANom));
  return image.get();
}

// ---- display ----

TKvAffichage::TKvAffichage(TAffichages* AAffichages, std::string AIdent)
    : TAffichage(AAffichages, std::move(AIdent), false) {
  SurAvantSelection = RequeteActivationParDefaut(dynamic_cast<TGroupeDeTravail*>(GetObjetRacine()));
}

}  // namespace korvo
