#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

#include <fstream>
#include <iterator>

namespace korvo {

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(TRef<IInstanciateurBase> instanciateur)
    : TObjetInterfacable(true), FInstanciateur(std::move(instanciateur)) {
  std::unique_ptr<TBaseXi> baseXi;
  TProprio<TNetBase> netBase;
  FInstanciateur->CreerObjetsBase(0, baseXi, netBase);
  FBaseXi.reset(dynamic_cast<TBaseXiUTI*>(baseXi.release()));
  FNetBase.reset(dynamic_cast<TNetBaseUTI*>(netBase.release()));
  if (!FBaseXi || !FNetBase) throw EInvalidOperation("TGestionBaseUtilisateurs");
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
  try {
    Decharger();
  } catch (...) {
  }
}

TRef<IResultat> TGestionBaseUtilisateurs::Ouvrir(const std::string& chemin, TypeModeOuvertureFichier mode) {
  TRef<IResultat> erreurs = FNetBase->LireFichier(chemin, mode);
  if (IPersonnalisationNetBase* hooks = FNetBase->GetPersonnalisation()) hooks->PublierBaseSiPrincipale(FNetBase.get());
  return erreurs;
}

TRef<IResultat> TGestionBaseUtilisateurs::Creer(const std::string& chemin) {
  FNetBase->CreerArticlesInitiaux(false);
  return FNetBase->Creer(chemin);
}

TRef<IResultat> TGestionBaseUtilisateurs::RemplacerContenuDepuisOctets(const std::vector<uint8_t>& octets) {
  // The reading looks the initial articles up and runs the publication hook.
  return FNetBase->LireBaseDepuisOctets(octets);
}

bool TGestionBaseUtilisateurs::RemplacerFichierProfils(const std::string& chemin) {
  try {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return false;
    const std::vector<uint8_t> octets((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
    {
      std::unique_ptr<TBaseXi> baseXi;
      TProprio<TNetBase> essai;
      FInstanciateur->CreerObjetsBase(1, baseXi, essai);
      if (!essai) return false;
      TRef<IResultat> erreurs = essai->LireBaseDepuisOctets(octets);
      essai.reset();
      if (erreurs && erreurs->EstErreur()) return false;
    }
    TRef<IResultat> erreurs = RemplacerContenuDepuisOctets(octets);
    if (erreurs && erreurs->EstErreur()) return false;
    if (FNetBase->GetChemin().empty()) return true;
    TRef<IResultat> ecriture = FNetBase->Ecrire();
    return !(ecriture && ecriture->EstErreur());
  } catch (const std::exception&) {
    return false;
  }
}

void TGestionBaseUtilisateurs::Decharger() {
  if (!FNetBase) return;
  if (IPersonnalisationNetBase* hooks = FNetBase->GetPersonnalisation()) hooks->DepublierBase(FNetBase.get());
  FNetBase.reset();
  FBaseXi.reset();
}

// ---- Accessors ----

TBaseXiUTI* GetBaseXiUTI() {
  TRef<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
  return gestion ? gestion->GetBaseUtilisateurs() : nullptr;
}
TXiUtilisateur* GetXiUtilisateur() {
  TBaseXiUTI* base = GetBaseXiUTI();
  return base ? base->Utilisateurs() : nullptr;
}
TXiGroupeUtilisateurs* GetXiGroupeUtilisateurs() {
  TBaseXiUTI* base = GetBaseXiUTI();
  return base ? base->Groupes() : nullptr;
}
TXiServeurDonnees* GetXiServeurDonnees() {
  TBaseXiUTI* base = GetBaseXiUTI();
  return base ? base->ServeursDonnees() : nullptr;
}
TXiServeurSecondaire* GetXiServeurSecondaire() {
  TBaseXiUTI* base = GetBaseXiUTI();
  return base ? base->ServeursSecondaires() : nullptr;
}
TXiAffectationUtilisateur* GetXiAffectationUtilisateur() {
  TBaseXiUTI* base = GetBaseXiUTI();
  return base ? base->Affectations() : nullptr;
}
uint32_t NumeroServeurDonneesCourant() {
  TBaseXiUTI* base = GetBaseXiUTI();
  return base ? base->NumeroServeurDonneesCourant() : 0;
}
std::string IdentifiantServeurDonneesCourant() {
  TBaseXiUTI* base = GetBaseXiUTI();
  return base ? base->IdentifiantServeurDonneesCourant() : std::string();
}

namespace {
template <class I>
TRef<I> Service(TBaseXiUTI* base) {
  if (!base) base = GetBaseXiUTI();
  TListeProxiesServicesInvocables* liste = base ? base->ListeProxies() : nullptr;
  if (!liste || !liste->ProxyRecense(I::IID)) return nullptr;
  return liste->GetService<I>();
}

// The category of the journal lines of the user operations.
constexpr const char* kCategorieJournal = "Base";

// A user operation: the service called; false and one journal line (the operation, and why) on any exception or
// without a service.
template <class F>
bool Appeler(const char* operation, F appel) {
  try {
    TRef<IServiceUtilisateur> service = GetServiceUtilisateur();
    if (!service) {
      JournaliserEchec(kCategorieJournal, operation, "aucun service des utilisateurs", TGraviteEchec::Avertissement);
      return false;
    }
    appel(*service);
    return true;
  } catch (...) {
    JournaliserExceptionCourante(kCategorieJournal, operation);
    return false;
  }
}
}  // namespace

TRef<IServiceUtilisateur> GetServiceUtilisateur(TBaseXiUTI* base) { return Service<IServiceUtilisateur>(base); }
TRef<IServiceGroupeUtilisateurs> GetServiceGroupeUtilisateurs(TBaseXiUTI* base) {
  return Service<IServiceGroupeUtilisateurs>(base);
}
TRef<IServiceServeurDonnees> GetServiceServeurDonnees(TBaseXiUTI* base) {
  return Service<IServiceServeurDonnees>(base);
}
TRef<IServiceServeurSecondaire> GetServiceServeurSecondaire(TBaseXiUTI* base) {
  return Service<IServiceServeurSecondaire>(base);
}
TRef<IServiceAffectationUtilisateur> GetServiceAffectationUtilisateur(TBaseXiUTI* base) {
  return Service<IServiceAffectationUtilisateur>(base);
}
TRef<IServiceEtatServeurDonnees> GetServiceEtatServeurDonnees(TBaseXiUTI* base) {
  return Service<IServiceEtatServeurDonnees>(base);
}

bool ModifierLoginUtilisateur(uint32_t u, const TypeLoginChiffre& v) {
  return Appeler("ModifierLoginUtilisateur", [&](IServiceUtilisateur& s) { s.ModifierLogin(u, v); });
}
bool ModifierNomUtilisateur(uint32_t u, const std::string& v) {
  return Appeler("ModifierNomUtilisateur", [&](IServiceUtilisateur& s) { s.ModifierNom(u, v); });
}
bool ModifierPrenomUtilisateur(uint32_t u, const std::string& v) {
  return Appeler("ModifierPrenomUtilisateur", [&](IServiceUtilisateur& s) { s.ModifierPrenom(u, v); });
}
bool ModifierCiviliteUtilisateur(uint32_t u, const std::string& v) {
  return Appeler("ModifierCiviliteUtilisateur", [&](IServiceUtilisateur& s) { s.ModifierCivilite(u, v); });
}
bool ModifierTelephoneFixeUtilisateur(uint32_t u, const std::string& v) {
  return Appeler("ModifierTelephoneFixeUtilisateur", [&](IServiceUtilisateur& s) { s.ModifierTelephoneFixe(u, v); });
}
bool ModifierTelephonePortableUtilisateur(uint32_t u, const std::string& v) {
  return Appeler("ModifierTelephonePortableUtilisateur",
                 [&](IServiceUtilisateur& s) { s.ModifierTelephonePortable(u, v); });
}
bool ModifierMDPModifiableUtilisateur(uint32_t u, bool v) {
  return Appeler("ModifierMDPModifiableUtilisateur", [&](IServiceUtilisateur& s) { s.ModifierMDPModifiable(u, v); });
}
bool ModifierAdminPotentielUtilisateur(uint32_t u, bool v) {
  return Appeler("ModifierAdminPotentielUtilisateur", [&](IServiceUtilisateur& s) { s.ModifierAdminPotentiel(u, v); });
}
bool SupprimerUtilisateur(uint32_t u) {
  return Appeler("SupprimerUtilisateur", [&](IServiceUtilisateur& s) { s.Supprimer(u); });
}
bool ModifierMotDePasseUtilisateur(uint32_t u, const TypeMotDePasseChiffre& v, bool force) {
  TXiUtilisateur* table = GetXiUtilisateur();
  const TypeUtilisateur* utilisateur = table ? table->Contenu(u) : nullptr;
  if (!utilisateur || !(force || utilisateur->MDPModifiable)) {
    JournaliserEchec(kCategorieJournal, "ModifierMotDePasseUtilisateur",
                     utilisateur ? "mot de passe non modifiable" : "utilisateur inexistant",
                     TGraviteEchec::Avertissement);
    return false;
  }
  return Appeler("ModifierMotDePasseUtilisateur", [&](IServiceUtilisateur& s) { s.ModifierMotDePasse(u, v); });
}

}  // namespace korvo
