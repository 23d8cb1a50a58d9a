#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"

#include <cxxabi.h>

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <typeinfo>

#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinnable.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

// The skin's pictures drawn by the image generator (button states, gauge, scroll-bar parts, page area, bullet).
constexpr std::array<std::string_view, 12> kImagesSkin = {
    "BoutonNormal",   "BoutonSurvole",     "BoutonEnfonce",  "BoutonInactif", "JaugeFond", "JaugeBarre",
    "DefilementFond", "DefilementCurseur", "DefilementHaut", "DefilementBas", "ZonePage",  "Puce"};

constexpr std::array<std::string_view, 10> kImagesTitre = {"CroixPourFermetureFenetre",
                                                           "CroixPourFicheCours",
                                                           "MonsieurFiche",
                                                           "OutilsPourBandeauTitre",
                                                           "PhotoPourBandeauTitre",
                                                           "ContactPourBandeauTitre",
                                                           "PunaisePourBandeauTitre",
                                                           "AssistantSaisieAppreciation",
                                                           "PleinEcranPourBandeauTitre",
                                                           "OrdreChronologiquePourBandeauTitre"};

[[noreturn]] void HorsLimites(int position) {
  throw EListError("Indice de liste hors limites (" + std::to_string(position) + ")");
}

std::string NomClasseWidget(const QWidget& widget) {
  const char* nom = typeid(widget).name();
  int statut = 0;
  char* lisible = abi::__cxa_demangle(nom, nullptr, nullptr, &statut);
  std::string resultat = statut == 0 && lisible ? lisible : nom;
  std::free(lisible);
  if (const size_t espace = resultat.rfind("::"); espace != std::string::npos) resultat = resultat.substr(espace + 2);
  return resultat;
}

}  // namespace

int32_t TComparerJeuxCouleurs::Comparer(const TJeuxCouleurs& A, const TJeuxCouleurs& B) {
  return ComparerChaines(A.Nom, B.Nom, 0);
}

TGestionSkin::TGestionSkin(TGestionnaireInvocateursMultiples* AInvocateurs)
    : TObjetInterfacable(true), FInvocateurs(AInvocateurs) {
  const auto jeux = JeuxCouleursNommes();
  FJeux.assign(jeux.begin(), jeux.end());
  std::stable_sort(FJeux.begin(), FJeux.end(), TComparerJeuxCouleurs());
}

void TGestionSkin::ApresConstruction() {
  TObjetInterfacable::ApresConstruction();
  ChargerSkins();
  if (FInvocateurs) {
    FInvocateurs->GetInvocateur<TJeuCouleursFenetreChangeEvent>()->Ajouter(
        TMethode<TJeuCouleursFenetreChangeEvent>(this, &TGestionSkin::SurJeuCouleursFenetre));
    FAbonne = true;
  }
}

TGestionSkin::~TGestionSkin() {
  if (FAbonne)
    FInvocateurs->GetInvocateur<TJeuCouleursFenetreChangeEvent>()->Enlever(
        TMethode<TJeuCouleursFenetreChangeEvent>(this, &TGestionSkin::SurJeuCouleursFenetre));
}

void TGestionSkin::SurJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs) {
  if (TKvbsSkinData* skin = SkinDataSiPresente(1)) skin->SetSkinJeuxCouleurs(AJeuxCouleurs);
}

std::unique_ptr<TKvbsSkinData> TGestionSkin::CreerSkinData() {
  auto skin = std::make_unique<TKvbsSkinData>();
  for (std::string_view nom : kImagesSkin)
    skin->AjouterImageSkin(std::string(nom), ChargerGraphicRessource(TClasseGraphique::Bitmap, nom));
  return skin;
}

void TGestionSkin::RechargerImages() {
  for (const auto& skin : FSkinData)
    if (skin) skin->RechargerImages();
}

TKvbsSkinData* TGestionSkin::SkinDataSiPresente(int ANumero) const {
  if (ANumero < 0 || static_cast<size_t>(ANumero) >= FSkinData.size()) return nullptr;
  return FSkinData[static_cast<size_t>(ANumero)].get();
}

TKvbsSkinData* TGestionSkin::GetSkinData(int ANumero) {
  if (ANumero < 0 || static_cast<size_t>(ANumero) >= FSkinData.size()) HorsLimites(ANumero);
  return FSkinData[static_cast<size_t>(ANumero)].get();
}

QWidget* TGestionSkin::CreerFicheSkinnee(const TClasseWidget& AClasse, QWidget* AOwner, int ANumero) {
  QWidget* widget = AClasse(AOwner);
  try {
    AppliquerSkin(widget, ANumero);
  } catch (...) {
    delete widget;
    throw;
  }
  return widget;
}

void TGestionSkin::CreerForm(const TClasseWidget& AClasse, QWidget*& AReference) {
  AReference = AClasse(nullptr);
  AppliquerSkin(AReference, 1);
}

void TGestionSkin::AppliquerSkin(QWidget* AComposant, int ANumero) {
  ISkinnable* skinnable = TOutilSkinnable::Skinnable(AComposant);
  if (skinnable == nullptr)
    throw EIntfCastError(Format(ImplGestionSkin_RS_NonSkinnable, {AComposant ? NomClasseWidget(*AComposant) : "nil"}));
  skinnable->SetKvSkinData(GetSkinData(ANumero));
}

void TGestionSkin::AppliquerCouleursMenu(TKvPopupMenu* AMenu, int ANumero) {
  TKvbsSkinData* skin = SkinDataSiPresente(ANumero);
  if (skin == nullptr || AMenu == nullptr) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  AMenu->SetDegrade(false);
  AMenu->SetColor(jeu.CouleurMoyen1);
  AMenu->SetBarColor(jeu.CouleurMoyen1);
  AMenu->SetSelectedColor(jeu.CouleurFoncee);
  AMenu->SetSelectedBorderColor(jeu.CouleurMoyen1);
  AMenu->SetSeparatorColor(jeu.CouleurFoncee);
}

void TGestionSkin::AppliquerCouleursMenuDegrade(TKvPopupMenu* AMenu, int ANumero) {
  TKvbsSkinData* skin = SkinDataSiPresente(ANumero);
  if (skin == nullptr || AMenu == nullptr) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  AMenu->SetDegrade(true);
  TColor debut = 0, fin = 0;
  CouleursDegradeMenu(jeu.CouleurLight, jeu.CouleurMoyen1, debut, fin);
  AMenu->SetColor(debut);
  AMenu->SetEndGradientColor(fin);
  AMenu->SetBarWidth(10);
  AMenu->SetBarColor(jeu.CouleurMoyen1);
  AMenu->SetSelectedColor(jeu.CouleurFoncee);
  AMenu->SetSelectedBorderColor(jeu.CouleurMoyen1);
  AMenu->SetSeparatorColor(jeu.CouleurFoncee);
}

const QImage* TGestionSkin::GetImagePng(const std::string& ANom, int ANumero) {
  TKvbsSkinData* skin = SkinDataSiPresente(ANumero);
  return skin ? skin->GetImagePng(ANom) : nullptr;
}

void TGestionSkin::GetJeuCouleursSkin(int ANumero, TJeuxCouleurs& AJeu) {
  if (TKvbsSkinData* skin = GetSkinData(ANumero)) AJeu = skin->SkinJeuxCouleurs();
}

TKvbsSkinData* TGestionSkin::GetSkinDataPrincipale() { return GetSkinData(1); }

void TGestionSkin::GetJeuCouleurs(int AClef, TJeuxCouleurs& AJeu) {
  const auto it = FJeuxParNumero.find(AClef);
  if (it == FJeuxParNumero.end()) throw EListError("Elément introuvable (" + std::to_string(AClef) + ")");
  AJeu = it->second;
}

void TGestionSkin::SetJeuCouleurs(int AClef, const TJeuxCouleurs& AJeu) {
  FJeuxParNumero[AClef] = AJeu;
  if (TKvbsSkinData* skin = GetSkinData(AClef)) skin->SetSkinJeuxCouleurs(AJeu);
}

QImage TGestionSkin::ChargerBitmapRecolore(const std::string& ANom, int ANumero, bool ASeulementJeu) {
  QImage image = ChargerGraphicRessource(TClasseGraphique::Bitmap, ANom);
  if (TKvbsSkinData* skin = GetSkinData(ANumero))
    TKvbsSkinData::ChangerCouleursImage(image, JeuCouleurs(kJeuCouleursImages), ASeulementJeu,
                                        skin->SkinJeuxCouleurs());
  return image;
}

void TGestionSkin::EnregistrerImagesTitre(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  for (std::string_view nom : kImagesTitre)
    ASkinData->AjouterImage(ChargerGraphicRessource(TClasseGraphique::Bitmap, nom), std::string(nom), nullptr, false);
}

const TJeuxCouleurs& TGestionSkin::JeuParPosition(int APosition) const {
  if (APosition < 0) HorsLimites(APosition);
  return FJeux[static_cast<size_t>(APosition)];
}

void TGestionSkin::GetNomJeuCouleurs(int APosition, std::string& ANom) {
  ANom = APosition < NombreJeuxCouleurs() ? JeuParPosition(APosition).Nom : std::string();
}

bool TGestionSkin::ChercherJeuCouleurs(const std::string& ANom, TJeuxCouleurs& AJeu) {
  for (const TJeuxCouleurs& jeu : FJeux)
    if (ComparerChaines(jeu.Nom, ANom, NORM_IGNORECASE) == 0) {
      AJeu = jeu;
      return true;
    }
  return false;
}

void TGestionSkin::GetJeuCouleursParPosition(int APosition, TJeuxCouleurs& AJeu) {
  AJeu = APosition < NombreJeuxCouleurs() ? JeuParPosition(APosition) : JeuCouleursSouris();
}

void TGestionSkin::SetSkinData(int ANumero, std::unique_ptr<TKvbsSkinData> ASkinData) {
  if (ANumero < 0) HorsLimites(ANumero);
  const auto numero = static_cast<size_t>(ANumero);
  if (numero < FSkinData.size()) FSkinData[numero].reset();
  EnregistrerImagesTitre(ASkinData.get());
  if (ASkinData) ASkinData->SetSkinJeuxCouleurs(JeuCouleursOlive());
  if (numero >= FSkinData.size()) FSkinData.resize(numero + 1);
  FSkinData[numero] = std::move(ASkinData);
}

void TGestionSkinOutils::ChargerSkins() {
  SetSkinData(0, CreerSkinData());
  SetSkinData(1, CreerSkinData());
  const auto jeux = JeuxCouleursNommes();
  SetJeuCouleurs(0, jeux[3]);  // Caramel
  SetJeuCouleurs(1, jeux[0]);  // Souris
}

}  // namespace korvo
