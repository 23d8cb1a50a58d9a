// The tables of the user base: users (TXiUtilisateur), user groups (TXiGroupeUtilisateurs), data servers
// (TXiServeurDonnees), secondary servers (TXiServeurSecondaire) and assignments (TXiAffectationUtilisateur), with
// their indexes, the numbers of their well-known initial articles and the queries the other subsystems ask.
// Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// The articles a table got as its initial ones (cleared with the table).
class TArticlesInitiaux {
 public:
  void Ajouter(uint32_t numero) {
    if (numero != 0) FNumeros.insert(numero);
  }
  bool Contient(uint32_t numero) const { return FNumeros.count(numero) != 0; }
  void Vider() { FNumeros.clear(); }

 private:
  std::set<uint32_t> FNumeros;
};

class TXiUtilisateur : public TXiClientServeur<TypeUtilisateur> {
  KORVO_CLASSE(TXiUtilisateur, TXiClientServeur<TypeUtilisateur>)
 public:
  void ApresConstruction() override;
  void Vider() override;

  // The user of that login, 0 when none: found by the login index key (case and accents ignored); unless the
  // login's mode is 3 the two clear logins must also compare equal under its mode.
  uint32_t NumeroDeLogin(const TypeLoginChiffre& login);
  // "Civilité Nom Prénom" (the empty parts left out), or the clear login when the name is empty.
  std::string NomAffichage(uint32_t numero) const;
  bool EstSuperUtilisateur(uint32_t numero) const;
  bool EstInvite(uint32_t numero) const;
  bool EstAdministrateurPotentiel(uint32_t numero) const;
  // The first user of that kind, 0 when none.
  uint32_t PremierDeGenre(TypeGenreUtilisateur genre);
  // The user of that name and first name, 0 when none; with `nomSeul` the first user of that name.
  uint32_t NumeroDeNomPrenom(const std::string& nom, const std::string& prenom, bool nomSeul = false);
  std::vector<uint32_t> NumerosDIdentifiantCAS(const std::string& identifiant);

  // The supervisor and the guest (0 when unknown), and the set of the initial users.
  uint32_t NumeroSuperviseur() const { return FNumeroSuperviseur; }
  uint32_t NumeroInvite() const { return FNumeroInvite; }
  void SetNumeroSuperviseur(uint32_t numero) { FNumeroSuperviseur = numero; }
  void SetNumeroInvite(uint32_t numero) { FNumeroInvite = numero; }
  TArticlesInitiaux& ArticlesInitiaux() { return FInitiaux; }

  TIndex* IndexLogin = nullptr;      // unique, non-empty logins
  TIndex* IndexNomPrenom = nullptr;  // unique
  TIndex* IndexCAS = nullptr;
  TIndex* IndexGenre = nullptr;

 private:
  friend class THookLoginsUtilisateurs;
  // Hash of a login index key -> the number last seen with it: a hint, checked against the article before use
  // (a stale hint or two keys of one hash fall back to the index).
  std::unordered_map<uint64_t, uint32_t> FNumerosParLogin;
  uint32_t FNumeroSuperviseur = 0;
  uint32_t FNumeroInvite = 0;
  TArticlesInitiaux FInitiaux;
};

class TXiGroupeUtilisateurs : public TXiClientServeur<TypeGroupeUtilisateurs> {
  KORVO_CLASSE(TXiGroupeUtilisateurs, TXiClientServeur<TypeGroupeUtilisateurs>)
 public:
  void ApresConstruction() override;
  void Vider() override;

  uint32_t NumeroDeNom(const std::string& nom);
  // The first group of that authorisation kind, 0 when none.
  uint32_t PremierDAutorisation(TypeGenreAutorisation autorisation);
  // Whether the group has the administrator authorisation (false for a missing group).
  bool EstAdministrateur(uint32_t groupe) const;

  uint32_t NumeroGroupeAdministration() const { return FNumeroAdministration; }
  void SetNumeroGroupeAdministration(uint32_t numero) { FNumeroAdministration = numero; }
  TArticlesInitiaux& ArticlesInitiaux() { return FInitiaux; }

  TIndex* IndexNom = nullptr;  // unique
  TIndex* IndexAutorisation = nullptr;

 private:
  uint32_t FNumeroAdministration = 0;
  TArticlesInitiaux FInitiaux;
};

class TXiServeurDonnees : public TXiClientServeur<TypeServeurDonnees> {
  KORVO_CLASSE(TXiServeurDonnees, TXiClientServeur<TypeServeurDonnees>)
 public:
  void ApresConstruction() override;
  void Vider() override;

  // 0 when none (and for an empty name or identifier).
  uint32_t NumeroDeNomSysteme(const std::string& nom);
  uint32_t NumeroDeNomPublie(const std::string& nom);
  uint32_t NumeroDeGUID(const std::string& guid);
  // Reads a data server; false (and a default record) when it does not exist.
  bool LireSiExiste(uint32_t numero, TypeServeurDonnees& serveur) const { return LireArticle(numero, serveur); }

  // Single-data-server mode: the one data server of the product, which cannot be deleted or renamed.
  bool EstMonoServeur() const { return FMonoServeur; }
  void SetMonoServeur(bool mono) { FMonoServeur = mono; }
  uint32_t NumeroServeurNonSupprimable() const { return FNumeroServeurUnique; }
  void SetNumeroServeurNonSupprimable(uint32_t numero) { FNumeroServeurUnique = numero; }

  TIndex* IndexNomSysteme = nullptr;  // unique
  TIndex* IndexNomPublie = nullptr;
  TIndex* IndexGUID = nullptr;

 private:
  uint32_t FNumeroServeurUnique = 0;
  bool FMonoServeur = false;
};

class TXiServeurSecondaire : public TXiClientServeur<TypeServeurSecondaire> {
  KORVO_CLASSE(TXiServeurSecondaire, TXiClientServeur<TypeServeurSecondaire>)
 public:
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  // The secondary server of that data server and kind bearing that public name, 0 when none.
  uint32_t NumeroDeNom(uint32_t serveurDonnees, TypeGenreServeurSecondaire genre, const std::string& nomPublie);
  std::vector<uint32_t> ServeursDuServeurDonnees(uint32_t serveurDonnees);
  bool LireSiExiste(uint32_t numero, TypeServeurSecondaire& serveur) const { return LireArticle(numero, serveur); }

  TXiServeurDonnees* ServeursDonnees = nullptr;
  TIndex* IndexServeurGenreNom = nullptr;
};

class TXiAffectationUtilisateur : public TXiClientServeur<TypeAffectationUtilisateur> {
  KORVO_CLASSE(TXiAffectationUtilisateur, TXiClientServeur<TypeAffectationUtilisateur>)
 public:
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  // The assignment of the user on the data server, 0 when none.
  uint32_t AffectationDe(uint32_t utilisateur, uint32_t serveurDonnees);
  // The user's group on the data server (0 when none), its record into `groupe` when there is one.
  uint32_t LireGroupeDe(uint32_t utilisateur, uint32_t serveurDonnees, TypeGroupeUtilisateurs& groupe);
  uint32_t NumeroGroupeDe(uint32_t utilisateur, uint32_t serveurDonnees);
  // The super user always, a guest never, another user when its group on the data server has GA_Admin.
  bool EstAdministrateur(uint32_t utilisateur, uint32_t serveurDonnees);
  // The super user, or a user assigned somewhere to a group of kind GA_Admin.
  bool EstAdministrateurDUnPlanning(uint32_t utilisateur);
  // Access to a data server: the user and the data server exist, and the user is of the super-user kind, a guest,
  // or has a group on that data server.
  bool AAccesAuServeur(uint32_t utilisateur, uint32_t serveurDonnees);
  std::vector<uint32_t> AffectationsDuGroupe(uint32_t groupe);
  std::vector<uint32_t> AffectationsDeLUtilisateur(uint32_t utilisateur);
  std::vector<uint32_t> AffectationsDuServeur(uint32_t serveurDonnees);
  // The users assigned to the group (on any data server), each once, ascending.
  std::vector<uint32_t> UtilisateursDuGroupe(uint32_t groupe);
  bool GroupeSansAffectation(uint32_t groupe);
  // The super user, or a user that some assignment uses.
  bool UtilisateurEstAffecte(uint32_t utilisateur);
  // GA_Consult for an unknown user; for the super user the administration group's kind (GA_Admin without one);
  // else the kind of the user's group on the data server, GA_Consult without one.
  TypeGenreAutorisation NiveauAutorisationAffectation(uint32_t utilisateur, uint32_t serveurDonnees);

  TXiServeurDonnees* ServeursDonnees = nullptr;
  TXiGroupeUtilisateurs* Groupes = nullptr;
  TXiUtilisateur* Utilisateurs = nullptr;
  TIndex* IndexServeurUtilisateur = nullptr;  // unique
  TIndex* IndexGroupe = nullptr;
  TIndex* IndexUtilisateur = nullptr;
};

}  // namespace korvo
