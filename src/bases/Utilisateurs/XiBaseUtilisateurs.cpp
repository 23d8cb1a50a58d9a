#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

// ---- Users ----

namespace {

// Users without login stay out of the login index.
TypeModeIndexation ModeIndexLogin(const void*, const TypeUtilisateur& u) {
  return u.LoginUtilisateur.EstVide() ? modeNonIndexe : modeUnique;
}

uint64_t HacherCle(const TypeLoginChiffre& login) { return std::hash<std::string_view>{}(login.CleIndex()); }

int32_t ComparerCles(const std::string& a, const std::string& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

// Keeps the hint table of the login lookups: each change records the number of its login key, and each lookup
// that goes to the index records what it found. Creations record nothing: a base read creates every user, and
// most are never looked up. Deletions and rollbacks leave stale entries, which the lookup detects.
class THookLoginsUtilisateurs : public THookXi<TypeUtilisateur> {
  KORVO_CLASSE(THookLoginsUtilisateurs, THookXi<TypeUtilisateur>)
 public:
  explicit THookLoginsUtilisateurs(TXiUtilisateur* xi) : THookXi<TypeUtilisateur>(xi), FTable(xi) {}
  void ApresModification(uint32_t numero) override { Noter(numero); }
  void Vider() override { FTable->FNumerosParLogin.clear(); }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Rollback(TObjetTransHook*) override {}
  void Commit(TObjetTransHook*) override {}

 private:
  void Noter(uint32_t numero) {
    const TypeUtilisateur* u = FTable->Contenu(numero);
    if (u && !u->LoginUtilisateur.EstVide()) FTable->FNumerosParLogin[HacherCle(u->LoginUtilisateur)] = numero;
  }
  TXiUtilisateur* FTable;
};

void TXiUtilisateur::ApresConstruction() {
  TXiClientServeur<TypeUtilisateur>::ApresConstruction();
  IndexLogin =
      korvo::Creer<TIndex>(this,
                           TComparaisonXi<TypeUtilisateur>::De(
                               [](const TypeUtilisateur& a, const TypeUtilisateur& b) {
                                 return ComparerCles(a.LoginUtilisateur.CleIndex(), b.LoginUtilisateur.CleIndex());
                               },
                               "LoginUtilisateur"),
                           TRoutineModeXi<TypeUtilisateur>{&ModeIndexLogin, nullptr}, nullptr,
                           std::vector<std::string>{"LoginUtilisateur"})
          .release();
  IndexNomPrenom = CreerIndex({"Nom", "Prenom"}, true);
  IndexCAS = CreerIndex({"IdentifiantCAS"}, false);
  IndexGenre = CreerIndex({"GenreUtilisateur"}, false);
  korvo::Creer<THookLoginsUtilisateurs>(this).release();
}

void TXiUtilisateur::Vider() {
  TXiClientServeur<TypeUtilisateur>::Vider();
  FNumeroSuperviseur = FNumeroInvite = 0;
  FInitiaux.Vider();
}

uint32_t TXiUtilisateur::NumeroDeLogin(const TypeLoginChiffre& login) {
  if (login.EstVide()) return 0;
  uint32_t numero = 0;
  const uint64_t hache = HacherCle(login);
  const auto trouve = FNumerosParLogin.find(hache);
  if (trouve != FNumerosParLogin.end()) {
    // Equal clear texts have equal keys.
    const TypeUtilisateur* u = Contenu(trouve->second);
    if (u && (u->LoginUtilisateur.ValeurEnClair() == login.ValeurEnClair() ||
              u->LoginUtilisateur.CleIndex() == login.CleIndex()))
      numero = trouve->second;
  }
  if (numero == 0) {
    TSonde sonde(this);
    sonde.Article->LoginUtilisateur = login;
    numero = IndexLogin->ChercherPremier(*sonde.Article);
    if (numero == 0) return 0;
    FNumerosParLogin[hache] = numero;
  }
  if (login.ModeComparaison() != kModeIndexLogin &&
      TypeLoginChiffre::ComparerPourIndex(Contenu(numero)->LoginUtilisateur, login, login.ModeComparaison()) != 0)
    return 0;
  return numero;
}

std::string TXiUtilisateur::NomAffichage(uint32_t numero) const {
  const TypeUtilisateur* u = Contenu(numero);
  if (!u) return {};
  if (u->Nom.empty()) return u->LoginUtilisateur.ValeurEnClair();
  std::string nom;
  for (const std::string* partie : {&u->Civilite, &u->Nom, &u->Prenom})
    if (!partie->empty()) nom += (nom.empty() ? "" : " ") + *partie;
  return nom;
}

bool TXiUtilisateur::EstSuperUtilisateur(uint32_t numero) const {
  const TypeUtilisateur* u = Contenu(numero);
  return u && u->GenreUtilisateur == GU_SuperUtilisateur;
}

bool TXiUtilisateur::EstInvite(uint32_t numero) const {
  const TypeUtilisateur* u = Contenu(numero);
  return u && u->GenreUtilisateur == GU_Invite;
}

bool TXiUtilisateur::EstAdministrateurPotentiel(uint32_t numero) const {
  const TypeUtilisateur* u = Contenu(numero);
  return u && (u->AdminPotentiel || u->GenreUtilisateur == GU_SuperUtilisateur);
}

uint32_t TXiUtilisateur::PremierDeGenre(TypeGenreUtilisateur genre) {
  TSonde sonde(this);
  sonde.Article->GenreUtilisateur = genre;
  return IndexGenre->ChercherPremier(*sonde.Article);
}

uint32_t TXiUtilisateur::NumeroDeNomPrenom(const std::string& nom, const std::string& prenom, bool nomSeul) {
  TSonde sonde(this);
  sonde.Article->Nom = nom;
  sonde.Article->Prenom = prenom;
  return IndexNomPrenom->ChercherPremier(*sonde.Article, nomSeul ? 1 : 0);
}

std::vector<uint32_t> TXiUtilisateur::NumerosDIdentifiantCAS(const std::string& identifiant) {
  TSonde sonde(this);
  sonde.Article->IdentifiantCAS = identifiant;
  return IndexCAS->ChercherNumeros(*sonde.Article).Items();
}

// ---- Groups ----

void TXiGroupeUtilisateurs::ApresConstruction() {
  TXiClientServeur<TypeGroupeUtilisateurs>::ApresConstruction();
  IndexNom = CreerIndex({"Nom"}, true);
  IndexAutorisation = CreerIndex({"Autorisations"}, false);
}

void TXiGroupeUtilisateurs::Vider() {
  TXiClientServeur<TypeGroupeUtilisateurs>::Vider();
  FNumeroAdministration = 0;
  FInitiaux.Vider();
}

uint32_t TXiGroupeUtilisateurs::NumeroDeNom(const std::string& nom) {
  TSonde sonde(this);
  sonde.Article->Nom = nom;
  return IndexNom->ChercherPremier(*sonde.Article);
}

uint32_t TXiGroupeUtilisateurs::PremierDAutorisation(TypeGenreAutorisation autorisation) {
  TSonde sonde(this);
  sonde.Article->Autorisations = autorisation;
  return IndexAutorisation->ChercherPremier(*sonde.Article);
}

bool TXiGroupeUtilisateurs::EstAdministrateur(uint32_t groupe) const {
  const TypeGroupeUtilisateurs* g = Contenu(groupe);
  return g && g->Autorisations == GA_Admin;
}

// ---- Data servers ----

void TXiServeurDonnees::ApresConstruction() {
  TXiClientServeur<TypeServeurDonnees>::ApresConstruction();
  IndexNomSysteme = CreerIndex({"NomSysteme"}, true);
  IndexNomPublie = CreerIndex({"NomPublie"}, false);
  IndexGUID = CreerIndex({"GUID"}, false);
}

void TXiServeurDonnees::Vider() {
  TXiClientServeur<TypeServeurDonnees>::Vider();
  FNumeroServeurUnique = 0;
}

uint32_t TXiServeurDonnees::NumeroDeNomSysteme(const std::string& nom) {
  if (nom.empty()) return 0;
  TSonde sonde(this);
  sonde.Article->NomSysteme = nom;
  return IndexNomSysteme->ChercherPremier(*sonde.Article);
}

uint32_t TXiServeurDonnees::NumeroDeNomPublie(const std::string& nom) {
  if (nom.empty()) return 0;
  TSonde sonde(this);
  sonde.Article->NomPublie = nom;
  return IndexNomPublie->ChercherPremier(*sonde.Article);
}

uint32_t TXiServeurDonnees::NumeroDeGUID(const std::string& guid) {
  if (guid.empty()) return 0;
  TSonde sonde(this);
  sonde.Article->GUID = guid;
  return IndexGUID->ChercherPremier(*sonde.Article);
}

// ---- Secondary servers ----

void TXiServeurSecondaire::ApresConstruction() {
  TXiClientServeur<TypeServeurSecondaire>::ApresConstruction();
  IndexServeurGenreNom = CreerIndex({"NumeroServeurDonnees", "Genre", "NomPublie"}, false);
}

void TXiServeurSecondaire::DeclarerReferencements() {
  DeclarerReference("NumeroServeurDonnees", ServeursDonnees, false);
}

uint32_t TXiServeurSecondaire::NumeroDeNom(uint32_t serveurDonnees, TypeGenreServeurSecondaire genre,
                                           const std::string& nomPublie) {
  TSonde sonde(this);
  sonde.Article->NumeroServeurDonnees = serveurDonnees;
  sonde.Article->Genre = genre;
  sonde.Article->NomPublie = nomPublie;
  return IndexServeurGenreNom->ChercherPremier(*sonde.Article);
}

std::vector<uint32_t> TXiServeurSecondaire::ServeursDuServeurDonnees(uint32_t serveurDonnees) {
  TSonde sonde(this);
  sonde.Article->NumeroServeurDonnees = serveurDonnees;
  return IndexServeurGenreNom->ChercherNumeros(*sonde.Article, 1).Items();
}

// ---- Assignments ----

void TXiAffectationUtilisateur::ApresConstruction() {
  TXiClientServeur<TypeAffectationUtilisateur>::ApresConstruction();
  IndexServeurUtilisateur = CreerIndex({"NumeroServeurDonnees", "NumeroUtilisateur"}, true);
  IndexGroupe = CreerIndex({"NumeroGroupeUtilisateurs"}, false);
  IndexUtilisateur = CreerIndex({"NumeroUtilisateur"}, false);
}

void TXiAffectationUtilisateur::DeclarerReferencements() {
  DeclarerReference("NumeroServeurDonnees", ServeursDonnees, false);
  DeclarerReference("NumeroGroupeUtilisateurs", Groupes, false);
  DeclarerReference("NumeroUtilisateur", Utilisateurs, false);
}

uint32_t TXiAffectationUtilisateur::AffectationDe(uint32_t utilisateur, uint32_t serveurDonnees) {
  if (utilisateur == 0 || serveurDonnees == 0) return 0;
  TSonde sonde(this);
  sonde.Article->NumeroServeurDonnees = serveurDonnees;
  sonde.Article->NumeroUtilisateur = utilisateur;
  return IndexServeurUtilisateur->ChercherPremier(*sonde.Article);
}

uint32_t TXiAffectationUtilisateur::LireGroupeDe(uint32_t utilisateur, uint32_t serveurDonnees,
                                                 TypeGroupeUtilisateurs& groupe) {
  const uint32_t numero = NumeroGroupeDe(utilisateur, serveurDonnees);
  if (numero != 0 && Groupes) Groupes->LireArticle(numero, groupe);
  return numero;
}

uint32_t TXiAffectationUtilisateur::NumeroGroupeDe(uint32_t utilisateur, uint32_t serveurDonnees) {
  const TypeAffectationUtilisateur* a = Contenu(AffectationDe(utilisateur, serveurDonnees));
  return a ? a->NumeroGroupeUtilisateurs : 0;
}

bool TXiAffectationUtilisateur::EstAdministrateur(uint32_t utilisateur, uint32_t serveurDonnees) {
  if (!Utilisateurs || !Utilisateurs->ArticleExiste(utilisateur)) return false;
  if (Utilisateurs->EstSuperUtilisateur(utilisateur)) return true;
  if (Utilisateurs->EstInvite(utilisateur)) return false;
  return Groupes && Groupes->EstAdministrateur(NumeroGroupeDe(utilisateur, serveurDonnees));
}

bool TXiAffectationUtilisateur::EstAdministrateurDUnPlanning(uint32_t utilisateur) {
  if (!Utilisateurs || !Utilisateurs->ArticleExiste(utilisateur)) return false;
  if (Utilisateurs->EstSuperUtilisateur(utilisateur)) return true;
  if (Utilisateurs->EstInvite(utilisateur)) return false;
  for (uint32_t a : AffectationsDeLUtilisateur(utilisateur))
    if (Groupes && Groupes->EstAdministrateur(Contenu(a)->NumeroGroupeUtilisateurs)) return true;
  return false;
}

bool TXiAffectationUtilisateur::AAccesAuServeur(uint32_t utilisateur, uint32_t serveurDonnees) {
  if (!Utilisateurs || !Utilisateurs->ArticleExiste(utilisateur)) return false;
  if (!ServeursDonnees || !ServeursDonnees->ArticleExiste(serveurDonnees)) return false;
  if (Utilisateurs->EstSuperUtilisateur(utilisateur) || Utilisateurs->EstInvite(utilisateur)) return true;
  return NumeroGroupeDe(utilisateur, serveurDonnees) != 0;
}

std::vector<uint32_t> TXiAffectationUtilisateur::AffectationsDuGroupe(uint32_t groupe) {
  TSonde sonde(this);
  sonde.Article->NumeroGroupeUtilisateurs = groupe;
  return IndexGroupe->ChercherNumeros(*sonde.Article).Items();
}

std::vector<uint32_t> TXiAffectationUtilisateur::AffectationsDeLUtilisateur(uint32_t utilisateur) {
  TSonde sonde(this);
  sonde.Article->NumeroUtilisateur = utilisateur;
  return IndexUtilisateur->ChercherNumeros(*sonde.Article).Items();
}

std::vector<uint32_t> TXiAffectationUtilisateur::AffectationsDuServeur(uint32_t serveurDonnees) {
  TSonde sonde(this);
  sonde.Article->NumeroServeurDonnees = serveurDonnees;
  return IndexServeurUtilisateur->ChercherNumeros(*sonde.Article, 1).Items();
}

std::vector<uint32_t> TXiAffectationUtilisateur::UtilisateursDuGroupe(uint32_t groupe) {
  std::vector<uint32_t> utilisateurs;
  for (uint32_t a : AffectationsDuGroupe(groupe)) utilisateurs.push_back(Contenu(a)->NumeroUtilisateur);
  std::sort(utilisateurs.begin(), utilisateurs.end());
  utilisateurs.erase(std::unique(utilisateurs.begin(), utilisateurs.end()), utilisateurs.end());
  return utilisateurs;
}

bool TXiAffectationUtilisateur::GroupeSansAffectation(uint32_t groupe) { return AffectationsDuGroupe(groupe).empty(); }

bool TXiAffectationUtilisateur::UtilisateurEstAffecte(uint32_t utilisateur) {
  if (Utilisateurs && Utilisateurs->EstSuperUtilisateur(utilisateur)) return true;
  return !AffectationsDeLUtilisateur(utilisateur).empty();
}

TypeGenreAutorisation TXiAffectationUtilisateur::NiveauAutorisationAffectation(uint32_t utilisateur,
                                                                               uint32_t serveurDonnees) {
  if (!Utilisateurs || !Utilisateurs->ArticleExiste(utilisateur)) return GA_Consult;
  if (Utilisateurs->EstSuperUtilisateur(utilisateur)) {
    const TypeGroupeUtilisateurs* admin = Groupes ? Groupes->Contenu(Groupes->NumeroGroupeAdministration()) : nullptr;
    return admin ? admin->Autorisations : GA_Admin;
  }
  const TypeGroupeUtilisateurs* groupe =
      Groupes ? Groupes->Contenu(NumeroGroupeDe(utilisateur, serveurDonnees)) : nullptr;
  return groupe ? groupe->Autorisations : GA_Consult;
}

}  // namespace korvo
