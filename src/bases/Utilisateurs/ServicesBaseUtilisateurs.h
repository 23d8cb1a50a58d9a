// The invocable services of the user base (their GUIDs are fixed here, once): users, user groups, data servers,
// secondary servers, assignments, and the state reports of the data servers (implemented by the controller).
// Article numbers cross the network as identifiers (DeclarerParametresNumerosBaseUtilisateurs). A refusal is
// raised as EResultat carrying the refusal's text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

class TBaseXiUTI;

class IServiceUtilisateur : public virtual IInterface {
  KORVO_INTERFACE(IServiceUtilisateur, "{8FC5A268-3521-40EC-9985-2423175714CA}")
 public:
  // The new user has no password; ANumeroCree is 0 when nothing was created.
  virtual void Creer(const std::string& ACivilite, const std::string& ANom, const std::string& APrenom,
                     const TypeLoginChiffre& ALogin, TypeGenreUtilisateur AGenre, uint32_t& ANumeroCree) = 0;
  virtual void ModifierCivilite(uint32_t ANumeroUtilisateur, const std::string& AValeur) = 0;
  virtual void ModifierNom(uint32_t ANumeroUtilisateur, const std::string& AValeur) = 0;
  virtual void ModifierPrenom(uint32_t ANumeroUtilisateur, const std::string& AValeur) = 0;
  virtual void ModifierLogin(uint32_t ANumeroUtilisateur, const TypeLoginChiffre& ALogin) = 0;
  // Stored as a verifier, whatever form it arrives in.
  virtual void ModifierMotDePasse(uint32_t ANumeroUtilisateur, const TypeMotDePasseChiffre& AMotDePasse) = 0;
  virtual void ModifierAdminPotentiel(uint32_t ANumeroUtilisateur, bool AValeur) = 0;
  virtual void ModifierMDPModifiable(uint32_t ANumeroUtilisateur, bool AValeur) = 0;
  virtual void ModifierEmail(uint32_t ANumeroUtilisateur, const std::string& AValeur) = 0;
  virtual void ModifierTelephoneFixe(uint32_t ANumeroUtilisateur, const std::string& AValeur) = 0;
  virtual void ModifierTelephonePortable(uint32_t ANumeroUtilisateur, const std::string& AValeur) = 0;
  virtual void ModifierIdentifiantLDAP(uint32_t ANumeroUtilisateur, const std::string& AValeur) = 0;
  virtual void ModifierIdentifiantCAS(uint32_t ANumeroUtilisateur, const std::string& AValeur) = 0;
  // Also deletes the user's assignments.
  virtual void Supprimer(uint32_t ANumeroUtilisateur) = 0;

 protected:
  ~IServiceUtilisateur() = default;
};
KORVO_INVOCABLE(IServiceUtilisateur, (Creer, ACivilite, ANom, APrenom, ALogin, AGenre, out ANumeroCree),
                (ModifierCivilite, ANumeroUtilisateur, AValeur), (ModifierNom, ANumeroUtilisateur, AValeur),
                (ModifierPrenom, ANumeroUtilisateur, AValeur), (ModifierLogin, ANumeroUtilisateur, ALogin),
                (ModifierMotDePasse, ANumeroUtilisateur, AMotDePasse),
                (ModifierAdminPotentiel, ANumeroUtilisateur, AValeur),
                (ModifierMDPModifiable, ANumeroUtilisateur, AValeur), (ModifierEmail, ANumeroUtilisateur, AValeur),
                (ModifierTelephoneFixe, ANumeroUtilisateur, AValeur),
                (ModifierTelephonePortable, ANumeroUtilisateur, AValeur),
                (ModifierIdentifiantLDAP, ANumeroUtilisateur, AValeur),
                (ModifierIdentifiantCAS, ANumeroUtilisateur, AValeur), (Supprimer, ANumeroUtilisateur));

class IServiceGroupeUtilisateurs : public virtual IInterface {
  KORVO_INTERFACE(IServiceGroupeUtilisateurs, "{6D743750-27AA-4A26-98EE-3E8FF85DB270}")
 public:
  virtual void Creer(TypeGenreAutorisation AAutorisation, const std::string& ANom,
                     const TypeConnexionAutoriseeGenreClientMetier& AConnexionAutorisee,
                     const TypeDroitsGenreClientMetier& ADroits, uint32_t& ANumeroCree) = 0;
  virtual void ModifierAutorisation(uint32_t ANumeroGroupe, TypeGenreAutorisation AAutorisation) = 0;
  virtual void ModifierNom(uint32_t ANumeroGroupe, const std::string& ANom) = 0;
  virtual void ModifierDroits(uint32_t ANumeroGroupe, TypeGenreClientMetier AGenreClient,
                              const std::vector<uint8_t>& ADroits) = 0;
  virtual void ModifierConnexionAutorisee(uint32_t ANumeroGroupe, TypeGenreClientMetier AGenreClient,
                                          bool AAutorisee) = 0;
  virtual void ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroGroupe, bool AActive, uint32_t ADelai) = 0;
  // Also deletes the group's assignments.
  virtual void Supprimer(uint32_t ANumeroGroupe) = 0;

 protected:
  ~IServiceGroupeUtilisateurs() = default;
};
KORVO_INVOCABLE(IServiceGroupeUtilisateurs, (Creer, AAutorisation, ANom, AConnexionAutorisee, ADroits, out ANumeroCree),
                (ModifierAutorisation, ANumeroGroupe, AAutorisation), (ModifierNom, ANumeroGroupe, ANom),
                (ModifierDroits, ANumeroGroupe, AGenreClient, ADroits),
                (ModifierConnexionAutorisee, ANumeroGroupe, AGenreClient, AAutorisee),
                (ModifierOptionsDeconnexionAutomatique, ANumeroGroupe, AActive, ADelai), (Supprimer, ANumeroGroupe));

class IServiceServeurDonnees : public virtual IInterface {
  KORVO_INTERFACE(IServiceServeurDonnees, "{BDA51CA6-C2B0-4474-AC85-D051EC15A47E}")
 public:
  virtual void Creer(const std::string& ANomSysteme, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNomSysteme(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  virtual void ModifierNomPublie(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  virtual void ModifierNomBaseAssociee(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  // An empty address: every address.
  virtual void ModifierAdresseIpEcoute(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  virtual void ModifierPortTcpEcoute(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  virtual void ModifierAdresseIpEcouteAdmin(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  virtual void ModifierPortTcpEcouteAdmin(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  virtual void ModifierAdressesIpLocales(uint32_t ANumeroServeurDonnees, const std::vector<std::string>& AValeur) = 0;
  virtual void ModifierNomMachineLocale(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  virtual void ModifierAdressePublique(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  virtual void ModifierPortTcpPublic(uint32_t ANumeroServeurDonnees, const std::string& AValeur) = 0;
  // Forgets the machine the server ran on; refused while it is started or in service.
  virtual void SupprimerAssociationPosteHote(uint32_t ANumeroServeurDonnees) = 0;
  // Also deletes its assignments and its secondary servers.
  virtual void Supprimer(uint32_t ANumeroServeurDonnees) = 0;

 protected:
  ~IServiceServeurDonnees() = default;
};
KORVO_INVOCABLE(
    IServiceServeurDonnees, (Creer, ANomSysteme, out ANumeroCree), (ModifierNomSysteme, ANumeroServeurDonnees, AValeur),
    (ModifierNomPublie, ANumeroServeurDonnees, AValeur), (ModifierNomBaseAssociee, ANumeroServeurDonnees, AValeur),
    (ModifierAdresseIpEcoute, ANumeroServeurDonnees, AValeur), (ModifierPortTcpEcoute, ANumeroServeurDonnees, AValeur),
    (ModifierAdresseIpEcouteAdmin, ANumeroServeurDonnees, AValeur),
    (ModifierPortTcpEcouteAdmin, ANumeroServeurDonnees, AValeur),
    (ModifierAdressesIpLocales, ANumeroServeurDonnees, AValeur),
    (ModifierNomMachineLocale, ANumeroServeurDonnees, AValeur),
    (ModifierAdressePublique, ANumeroServeurDonnees, AValeur), (ModifierPortTcpPublic, ANumeroServeurDonnees, AValeur),
    (SupprimerAssociationPosteHote, ANumeroServeurDonnees), (Supprimer, ANumeroServeurDonnees));

class IServiceServeurSecondaire : public virtual IInterface {
  KORVO_INTERFACE(IServiceServeurSecondaire, "{474638E3-C87E-42C1-AA68-7417270AF32F}")
 public:
  virtual void Creer(uint32_t ANumeroServeurDonnees, TypeGenreServeurSecondaire AGenre, const std::string& ANomPublie,
                     const std::string& ARacine, uint32_t& ANumeroCree) = 0;
  virtual void ModifierNomPublie(uint32_t ANumeroServeurSecondaire, const std::string& AValeur) = 0;
  virtual void ModifierAdresseIpEcouteDonnees(uint32_t ANumeroServeurSecondaire, const std::string& AValeur) = 0;
  virtual void ModifierPortTcpEcouteDonnees(uint32_t ANumeroServeurSecondaire, const std::string& AValeur) = 0;
  virtual void ModifierNomMachineLocaleDonnees(uint32_t ANumeroServeurSecondaire, const std::string& AValeur) = 0;
  virtual void ModifierUrlPubliqueDonnees(uint32_t ANumeroServeurSecondaire, const std::string& AValeur) = 0;
  virtual void ModifierRacine(uint32_t ANumeroServeurSecondaire, const std::string& AValeur) = 0;
  virtual void ModifierChiffre(uint32_t ANumeroServeurSecondaire, bool AValeur) = 0;
  virtual void ModifierAdressesIpLocalesDonnees(uint32_t ANumeroServeurSecondaire,
                                                const std::vector<std::string>& AValeur) = 0;
  virtual void Supprimer(uint32_t ANumeroServeurSecondaire) = 0;

 protected:
  ~IServiceServeurSecondaire() = default;
};
KORVO_INVOCABLE(IServiceServeurSecondaire, (Creer, ANumeroServeurDonnees, AGenre, ANomPublie, ARacine, out ANumeroCree),
                (ModifierNomPublie, ANumeroServeurSecondaire, AValeur),
                (ModifierAdresseIpEcouteDonnees, ANumeroServeurSecondaire, AValeur),
                (ModifierPortTcpEcouteDonnees, ANumeroServeurSecondaire, AValeur),
                (ModifierNomMachineLocaleDonnees, ANumeroServeurSecondaire, AValeur),
                (ModifierUrlPubliqueDonnees, ANumeroServeurSecondaire, AValeur),
                (ModifierRacine, ANumeroServeurSecondaire, AValeur),
                (ModifierChiffre, ANumeroServeurSecondaire, AValeur),
                (ModifierAdressesIpLocalesDonnees, ANumeroServeurSecondaire, AValeur),
                (Supprimer, ANumeroServeurSecondaire));

class IServiceAffectationUtilisateur : public virtual IInterface {
  KORVO_INTERFACE(IServiceAffectationUtilisateur, "{8C3006AE-F145-4D6C-A647-76F4E5A0DC90}")
 public:
  virtual void Creer(uint32_t ANumeroServeurDonnees, uint32_t ANumeroUtilisateur, uint32_t ANumeroGroupe,
                     uint32_t& ANumeroCree) = 0;
  virtual void ModifierGroupe(uint32_t ANumeroAffectationUtilisateur, uint32_t ANumeroGroupe) = 0;
  virtual void Supprimer(uint32_t ANumeroAffectationUtilisateur) = 0;

 protected:
  ~IServiceAffectationUtilisateur() = default;
};
KORVO_INVOCABLE(IServiceAffectationUtilisateur,
                (Creer, ANumeroServeurDonnees, ANumeroUtilisateur, ANumeroGroupe, out ANumeroCree),
                (ModifierGroupe, ANumeroAffectationUtilisateur, ANumeroGroupe),
                (Supprimer, ANumeroAffectationUtilisateur));

// The state reports of a data server program to the controller; each may raise (a refusal, a network failure).
class IServiceEtatServeurDonnees : public virtual IInterface {
  KORVO_INTERFACE(IServiceEtatServeurDonnees, "{B18246C2-2367-437A-A16A-64DB9B2F9C9A}")
 public:
  virtual void ServeurDonneesArrete(uint32_t ANumeroServeurDonnees, uint32_t AIdentConnexion) = 0;
  virtual void ServeurDonneesLance(uint32_t ANumeroServeurDonnees, uint32_t AIdentConnexion,
                                   const std::string& ANomPosteHote) = 0;
  virtual void ServeurDonneesEnService(uint32_t ANumeroServeurDonnees, uint32_t AIdentConnexion) = 0;

 protected:
  ~IServiceEtatServeurDonnees() = default;
};
KORVO_INVOCABLE(IServiceEtatServeurDonnees, (ServeurDonneesArrete, ANumeroServeurDonnees, AIdentConnexion),
                (ServeurDonneesLance, ANumeroServeurDonnees, AIdentConnexion, ANomPosteHote),
                (ServeurDonneesEnService, ANumeroServeurDonnees, AIdentConnexion));

// Binds the article-number parameters of the six services to the tables of the user base (once per process:
// the descriptions are shared; the table of a call is then found by name in the base of its context).
void DeclarerParametresNumerosBaseUtilisateurs(TBaseXiUTI* base);
// The generic proxies of the six services, so that a proxy array received from the controller makes them again.
void DeclarerProxiesGeneriquesBaseUtilisateurs();

}  // namespace korvo
