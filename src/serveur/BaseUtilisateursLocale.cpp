#include "serveur/BaseUtilisateursLocale.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/Utilisateurs/ImplServicesBaseUtilisateurs.h"
#include "bases/Utilisateurs/InstanciateurBaseUTI.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo {

namespace {
// The base keeps its services local: nothing is published.
class TInstanciateurBaseUTILocale : public TInstanciateurBaseUTIZKClient {
  KORVO_CLASSE(TInstanciateurBaseUTILocale, TInstanciateurBaseUTIZKClient)
 public:
  TInstanciateurBaseUTILocale() : TInstanciateurBaseUTIZKClient(kGenreBaseUTIMaitre) {}
  void PublierBaseSiPrincipale(TNetBase*) override {}
};
}  // namespace

TRef<TGestionBaseUtilisateurs> OuvrirBaseUtilisateursLocale(const std::filesystem::path& chemin, bool creer) {
  TRef<TGestionBaseUtilisateurs> gestion(
      CreerRef<TGestionBaseUtilisateurs>(TRef<IInstanciateurBase>(CreerRef<TInstanciateurBaseUTILocale>())));
  auto* liste = Creer<TListeProxiesServicesInvocables>().release();
  gestion->GetNetBaseUtilisateurs()->SetListeProxiesLocale(liste);
  InscrireServicesBaseUtilisateurs(gestion->GetBaseUtilisateurs(), liste);
  std::error_code e;
  TRef<IResultat> erreurs =
      creer && !std::filesystem::exists(chemin, e) ? gestion->Creer(chemin.string()) : gestion->Ouvrir(chemin.string());
  if (erreurs && erreurs->EstErreur())
    throw Exception(Format(LireChaine(BaseUtilisateursLocale_RS_Illisible), {chemin.string(), erreurs->GetTexte()}));
  // Every change is appended to the file as a command.
  gestion->GetNetBaseUtilisateurs()->SetEstClientServeur(true);
  return gestion;
}

void EnregistrerBaseUtilisateurs(TGestionBaseUtilisateurs* gestion) {
  if (!gestion) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    return;
  }
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                      static_cast<IGestionBaseUtilisateurs*>(gestion));
}

void ModifierServeurDonneesCourant(TBaseXiUTI* base, const std::function<void(TypeServeurDonnees&)>& changement) {
  if (!base) return;
  const uint32_t numero = base->NumeroServeurDonneesCourant();
  TypeServeurDonnees serveur;
  if (!base->ServeursDonnees()->LireSiExiste(numero, serveur)) return;
  const TypeServeurDonnees avant = serveur;
  changement(serveur);
  if (serveur == avant) return;
  TRef<ITransactionBase> transaction = base->CreerTransaction(false);
  try {
    base->ServeursDonnees()->Modifier(numero, serveur);
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  transaction->Commit();
}

TRef<TGestionJetonsLocale> CreerJetonsLocaux() {
  TRef<TGestionJetonsLocale> jetons(CreerRef<TGestionJetonsLocale>());
  jetons->SetSurChangement([](const TypeNbJetons& nombres) {
    ModifierServeurDonneesCourant(GetBaseXiUTI(), [&](TypeServeurDonnees& s) { s.NbUtilisateursLogues = nombres; });
  });
  return jetons;
}

}  // namespace korvo
