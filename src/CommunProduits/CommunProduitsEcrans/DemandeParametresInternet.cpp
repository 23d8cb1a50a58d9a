#include "CommunProduits/CommunProduitsEcrans/DemandeParametresInternet.h"

#include <memory>

#include "CommunProduits/CommunProduitsEcrans/FicheParametresInternet.h"
#include "Librairies/DialoguesKorvo/I_GestionSkin.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

namespace {

TDemandeParametresInternet::TypeObservateur& Observateur() {
  static TDemandeParametresInternet::TypeObservateur observateur;
  return observateur;
}

}  // namespace

void TDemandeParametresInternet::SetObservateur(TypeObservateur AObservateur) {
  Observateur() = std::move(AObservateur);
}

bool TDemandeParametresInternet::EditerParametres(TypeParametresSmtp& AParametres, TCustomTraceur* ATraceur,
                                                  bool AAvecUtilisateurComplet) {
  TKvbsSkinData* skin = nullptr;
  if (const TRef<IGestionSkin> gestion = GetGestionSkin()) skin = gestion->GetSkinDataPrincipale();
  auto fiche = std::make_unique<TFicheParametresInternet>(nullptr, skin);
  fiche->Afficher(AParametres, AAvecUtilisateurComplet);
  fiche->SetTraceur(ATraceur);
  fiche->SetProfils(ListeProfilsMessagerie());
  if (Observateur()) Observateur()(*fiche);
  if (fiche->ShowModal() != mrOk) return false;
  TypeParametresSmtp p = AParametres;
  fiche->Lire(p);
  p.Confirmes = true;
  AParametres = std::move(p);
  return true;
}

void EnregistrerDemandeParametresInternet() {
  if (!GetDemandeParametresInternet())
    TSingletonDictionnaireExtensions::AjouterExtension(IDemandeParametresInternet::IID,
                                                       CreerRef<TDemandeParametresInternet>().get());
}

}  // namespace korvo
