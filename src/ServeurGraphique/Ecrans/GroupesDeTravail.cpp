#include "ServeurGraphique/Ecrans/GroupesDeTravail.h"

#include <QtGui/QImage>

#include "Librairies/DialoguesKorvo/KvPngImage.h"

namespace korvo {

// ---- colours of any element ----

TColor CouleurSelectionne(TObjetAffichage* AObjet) {
  auto* o = dynamic_cast<TObjetAffichageCouleurs*>(AObjet);
  return o ? o->GetCouleurSelectionne() : 0;
}
TColor CouleurFond(TObjetAffichage* AObjet) { return AObjet ? AObjet->GetCouleurFond() : kClBtnFace; }
TColor CouleurSurbrillance(TObjetAffichage* AObjet) { return AObjet ? AObjet->GetCouleurSelection() : kClHighlight; }
TColor CouleurClaire(TObjetAffichage* AObjet) {
  auto* o = dynamic_cast<TObjetAffichageCouleurs*>(AObjet);
  return o ? o->GetCouleurClaire() : 0;
}
const QImage* BitmapObjet(TObjetAffichage* AObjet) {
  auto* o = dynamic_cast<TObjetAffichageCouleurs*>(AObjet);
  return o ? o->GetBitmap() : nullptr;
}

// ---- work groups ----

TGroupeDeTravail* TGroupesDeTravail::GetItemFromIndex(int32_t AIndex) const {
  return dynamic_cast<TGroupeDeTravail*>(TCollectionAffichage::GetItemFromIndex(AIndex));
}
TGroupeDeTravail* TGroupesDeTravail::GetItemFromID(std::string_view AID) const {
  return dynamic_cast<TGroupeDeTravail*>(TCollectionAffichage::GetItemFromID(AID));
}
TGroupeDeTravail* TGroupesDeTravail::GetGroupeDeTravailCourant() const {
  return dynamic_cast<TGroupeDeTravail*>(GetObjetAffichageCourant());
}
void TGroupesDeTravail::SetGroupeDeTravailCourant(TGroupeDeTravail* AGroupe) { SetObjetAffichageCourant(AGroupe); }

TOnglet* TGroupesDeTravail::Onglet(std::string_view AIDGroupeDeTravail, std::string_view AIDOnglet) const {
  TGroupeDeTravail* groupe = GetItemFromID(AIDGroupeDeTravail);
  return groupe ? groupe->Onglets()->GetItemFromID(AIDOnglet) : nullptr;
}

TAffichage* TGroupesDeTravail::Affichage(std::string_view AIDGroupeDeTravail, std::string_view AIDOnglet,
                                         std::string_view AIDAffichage) const {
  TGroupeDeTravail* groupe = GetItemFromID(AIDGroupeDeTravail);
  if (!groupe) return nullptr;
  TOnglet* onglet =
      AIDOnglet.empty() ? groupe->Onglets()->GetOngletCourant() : groupe->Onglets()->GetItemFromID(AIDOnglet);
  if (!onglet) return nullptr;
  return AIDAffichage.empty() ? onglet->Affichages()->GetAffichageCourant()
                              : onglet->Affichages()->GetItemFromID(AIDAffichage);
}

std::string TGroupesDeTravail::Adresse(std::string_view AIDGroupe, std::string_view AIDOnglet,
                                       std::string_view AIDAffichage) {
  std::string adresse(AIDGroupe);
  if (AIDOnglet.empty()) return adresse;
  adresse = FabriqueAdresse(adresse, AIDOnglet);
  return AIDAffichage.empty() ? adresse : FabriqueAdresse(adresse, AIDAffichage);
}

TOnglet* TGroupesDeTravail::OngletFromAdresse(std::string_view AAdresse) const {
  const std::vector<std::string> parties = SplitAdresse(AAdresse);
  if (parties.size() < 2) return nullptr;
  return Onglet(parties[0], parties[1]);
}

TAffichage* TGroupesDeTravail::AffichageFromAdresse(std::string_view AAdresse) const {
  const std::vector<std::string> parties = SplitAdresse(AAdresse);
  if (parties.empty()) return nullptr;
  TObjetAffichage* objet = TCollectionAffichage::GetItemFromID(parties[0]);
  for (size_t i = 1; objet && i < parties.size(); ++i) {
    TCollectionAffichage* fils = objet->GetCollectionFils();
    objet = fils ? fils->GetItemFromID(parties[i]) : nullptr;
  }
  return dynamic_cast<TAffichage*>(objet);
}

TGroupeDeTravail::TGroupeDeTravail(TGroupesDeTravail* AGroupes, std::string AIdent)
    : TObjetAffichageCouleurs(AGroupes, std::move(AIdent)) {
  CreerCollectionFils(std::make_unique<TOnglets>(this));
}

TOnglets* TGroupeDeTravail::Onglets() const { return static_cast<TOnglets*>(GetCollectionFils()); }

TGroupesDeTravail* TGroupeDeTravail::GroupesDeTravail() const {
  return dynamic_cast<TGroupesDeTravail*>(GetCollection());
}

// ---- tabs ----

TOnglet* TOnglets::GetItemFromIndex(int32_t AIndex) const {
  return dynamic_cast<TOnglet*>(TCollectionAffichage::GetItemFromIndex(AIndex));
}
TOnglet* TOnglets::GetItemFromID(std::string_view AID) const {
  return dynamic_cast<TOnglet*>(TCollectionAffichage::GetItemFromID(AID));
}
TOnglet* TOnglets::GetOngletCourant() const { return dynamic_cast<TOnglet*>(GetObjetAffichageCourant()); }
void TOnglets::SetOngletCourant(TOnglet* AOnglet) { SetObjetAffichageCourant(AOnglet); }

TOnglet::TOnglet(TOnglets* AOnglets, std::string AIdent) : TObjetAffichageCouleurs(AOnglets, std::move(AIdent)) {
  CreerCollectionFils(std::make_unique<TAffichages>(this));
}

TAffichages* TOnglet::Affichages() const { return static_cast<TAffichages*>(GetCollectionFils()); }

TGroupeDeTravail* TOnglet::GroupeDeTravail() const { return dynamic_cast<TGroupeDeTravail*>(GetObjetParent()); }

TColor TOnglet::GetCouleurSelectionne() {
  TGroupeDeTravail* groupe = GroupeDeTravail();
  return groupe ? groupe->GetJeuCouleurs().CouleurSombre : 0;
}
TColor TOnglet::GetCouleurFond() {
  TGroupeDeTravail* groupe = GroupeDeTravail();
  return groupe ? groupe->GetJeuCouleurs().CouleurMoyen1 : TObjetAffichageCouleurs::GetCouleurFond();
}
TColor TOnglet::GetCouleurSelection() {
  TGroupeDeTravail* groupe = GroupeDeTravail();
  return groupe ? groupe->GetJeuCouleurs().CouleurFoncee : TObjetAffichageCouleurs::GetCouleurSelection();
}
TColor TOnglet::GetCouleurClaire() {
  // Without a group, the highlight default stands for the light colour too.
  TGroupeDeTravail* groupe = GroupeDeTravail();
  return groupe ? groupe->GetJeuCouleurs().CouleurLight : TObjetAffichageCouleurs::GetCouleurSelection();
}

// ---- displays ----

TAffichage* TAffichages::GetItemFromIndex(int32_t AIndex) const {
  return dynamic_cast<TAffichage*>(TCollectionAffichage::GetItemFromIndex(AIndex));
}
TAffichage* TAffichages::GetItemFromID(std::string_view AID) const {
  return dynamic_cast<TAffichage*>(TCollectionAffichage::GetItemFromID(AID));
}
TAffichage* TAffichages::GetAffichageCourant() const { return dynamic_cast<TAffichage*>(GetObjetAffichageCourant()); }
void TAffichages::SetAffichageCourant(TAffichage* AAffichage) { SetObjetAffichageCourant(AAffichage); }

TAffichage::TAffichage(TAffichages* AAffichages, std::string AIdent)
    : TAffichage(AAffichages, std::move(AIdent), true) {}

TAffichage::TAffichage(TAffichages* AAffichages, std::string AIdent, bool APossedeImage)
    : TObjetAffichageCouleurs(AAffichages, std::move(AIdent)), FPossedeImage(APossedeImage) {
  if (FPossedeImage) FImage = new TKvPngImage;
}

TAffichage::~TAffichage() { LibererImage(); }

void TAffichage::LibererImage() {
  if (FPossedeImage) delete FImage;
  FImage = nullptr;
  FPossedeImage = false;
}

TColor TAffichage::GetCouleurSelectionne() {
  TObjetAffichage* racine = GetObjetRacine();
  auto* groupe = dynamic_cast<TGroupeDeTravail*>(racine);
  return groupe ? groupe->GetCouleurSelectionne() : 0;
}

void TAffichage::SetImage(TKvPngImage* AImage) {
  LibererImage();
  FImage = AImage;
  FBitmap.reset();
  FBitmapFait = false;
}

const QImage* TAffichage::GetBitmap() {
  if (!FBitmapFait) {
    FBitmapFait = true;
    FBitmap.reset();
    const QImage* png = FImage ? &FImage->Image() : nullptr;
    const int cote = png ? png->height() : 0;
    if (cote > 0 && png->width() >= 5 * cote) {
      const QImage carre = png->copy(4 * cote, 0, cote, cote).convertToFormat(QImage::Format_ARGB32);
      const bool alpha = png->hasAlphaChannel();
      auto bitmap = std::make_unique<QImage>(cote, cote, QImage::Format_RGB888);
      const QRgb transparent =
          qRgb(FCouleurTransparente & 0xFF, (FCouleurTransparente >> 8) & 0xFF, (FCouleurTransparente >> 16) & 0xFF);
      for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) {
          const QRgb p = carre.pixel(x, y);
          bitmap->setPixel(x, y, alpha && qAlpha(p) == 0 ? transparent : qRgb(qRed(p), qGreen(p), qBlue(p)));
        }
      FBitmap = std::move(bitmap);
    }
  }
  return FBitmap.get();
}

}  // namespace korvo
