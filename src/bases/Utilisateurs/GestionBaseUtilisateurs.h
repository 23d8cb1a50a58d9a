// The user-base manager of a program (TGestionBaseUtilisateurs, registered as IGestionBaseUtilisateurs and
// IGestionNetBaseUtilisateurs): builds the user base of rank 0 through its instantiator, opens or creates its
// file, replaces its contents with a copy received as bytes or its profiles file with another one, and unloads it.
// The accessors of the tables and services of the registered user base answer nil without one. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/InstanciateurBase.h"
#include "bases/Utilisateurs/NetBaseUTI.h"
#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"

namespace korvo {

class IGestionBaseUtilisateurs : public virtual IInterface {
  KORVO_INTERFACE(IGestionBaseUtilisateurs, "{D6250B6E-B708-4BBE-BBC4-B164BF8714EA}")
 public:
  // The in-memory user base (nil once unloaded).
  virtual TBaseXiUTI* GetBaseUtilisateurs() = 0;

 protected:
  ~IGestionBaseUtilisateurs() = default;
};
KORVO_ACCESSEUR_EXTENSION(GetGestionBaseUtilisateurs, IGestionBaseUtilisateurs)

class IGestionNetBaseUtilisateurs : public virtual IInterface {
  KORVO_INTERFACE(IGestionNetBaseUtilisateurs, "{0EAF2F5A-982B-4E28-8DB7-700E628AF5A7}")
 public:
  // The stored user base (nil once unloaded) and its file name (empty when none).
  virtual TNetBaseUTI* GetNetBaseUtilisateurs() = 0;
  virtual std::string NomFichier() = 0;
  // The contents of the user base replaced by a copy read from bytes; then the initial articles are looked up
  // (nothing created) and the copy is published. Raises on a failure.
  [[nodiscard]] virtual TRef<IResultat> RemplacerContenuDepuisOctets(const std::vector<uint8_t>& octets) = 0;
  // The profiles file replaced by the given file: read first into a scratch base (nothing changes when it cannot
  // be read), then loaded and written over the base's own file. False on any failure.
  virtual bool RemplacerFichierProfils(const std::string& chemin) = 0;
  virtual void Decharger() = 0;

 protected:
  ~IGestionNetBaseUtilisateurs() = default;
};
KORVO_ACCESSEUR_EXTENSION(GetGestionNetBaseUtilisateurs, IGestionNetBaseUtilisateurs)

class TGestionBaseUtilisateurs : public TObjetInterfacable,
                                 public virtual IGestionBaseUtilisateurs,
                                 public virtual IGestionNetBaseUtilisateurs {
  KORVO_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs)
 public:
  // Builds the user base of rank 0.
  explicit TGestionBaseUtilisateurs(TRef<IInstanciateurBase> instanciateur);
  ~TGestionBaseUtilisateurs() override;

  // Reads the file (its initial articles looked up, nothing created) and publishes the base.
  [[nodiscard]] TRef<IResultat> Ouvrir(const std::string& chemin,
                                       TypeModeOuvertureFichier mode = GOF_LectureEcritureExclusive);
  // A new user base at the path: its initial articles created through its services, then written.
  [[nodiscard]] TRef<IResultat> Creer(const std::string& chemin);

  TBaseXiUTI* GetBaseUtilisateurs() override { return FBaseXi.get(); }
  TNetBaseUTI* GetNetBaseUtilisateurs() override { return FNetBase.get(); }
  std::string NomFichier() override { return FNetBase ? FNetBase->GetChemin() : std::string(); }
  [[nodiscard]] TRef<IResultat> RemplacerContenuDepuisOctets(const std::vector<uint8_t>& octets) override;
  bool RemplacerFichierProfils(const std::string& chemin) override;
  void Decharger() override;

 private:
  TRef<IInstanciateurBase> FInstanciateur;
  std::unique_ptr<TBaseXiUTI> FBaseXi;
  TProprio<TNetBaseUTI> FNetBase;
};

// ---- Accessors of the registered user base (nil without one) ----
TBaseXiUTI* GetBaseXiUTI();
TXiUtilisateur* GetXiUtilisateur();
TXiGroupeUtilisateurs* GetXiGroupeUtilisateurs();
TXiServeurDonnees* GetXiServeurDonnees();
TXiServeurSecondaire* GetXiServeurSecondaire();
TXiAffectationUtilisateur* GetXiAffectationUtilisateur();
uint32_t NumeroServeurDonneesCourant();
std::string IdentifiantServeurDonneesCourant();

// The services of a user base through its proxy list (nil when it has none or lacks the service).
TRef<IServiceUtilisateur> GetServiceUtilisateur(TBaseXiUTI* base = nullptr);
TRef<IServiceGroupeUtilisateurs> GetServiceGroupeUtilisateurs(TBaseXiUTI* base = nullptr);
TRef<IServiceServeurDonnees> GetServiceServeurDonnees(TBaseXiUTI* base = nullptr);
TRef<IServiceServeurSecondaire> GetServiceServeurSecondaire(TBaseXiUTI* base = nullptr);
TRef<IServiceAffectationUtilisateur> GetServiceAffectationUtilisateur(TBaseXiUTI* base = nullptr);
TRef<IServiceEtatServeurDonnees> GetServiceEtatServeurDonnees(TBaseXiUTI* base = nullptr);

// One IServiceUtilisateur call for a user of the registered user base: true when it returned, false on any
// exception or without a service, with one journal line in category "Base" naming the operation (and its reason).
bool ModifierLoginUtilisateur(uint32_t utilisateur, const TypeLoginChiffre& login);
bool ModifierNomUtilisateur(uint32_t utilisateur, const std::string& nom);
bool ModifierPrenomUtilisateur(uint32_t utilisateur, const std::string& prenom);
bool ModifierCiviliteUtilisateur(uint32_t utilisateur, const std::string& civilite);
bool ModifierTelephoneFixeUtilisateur(uint32_t utilisateur, const std::string& telephone);
bool ModifierTelephonePortableUtilisateur(uint32_t utilisateur, const std::string& telephone);
bool ModifierMDPModifiableUtilisateur(uint32_t utilisateur, bool modifiable);
bool ModifierAdminPotentielUtilisateur(uint32_t utilisateur, bool admin);
bool SupprimerUtilisateur(uint32_t utilisateur);
// Sent only when the user exists and either `force` or its MDPModifiable is set.
bool ModifierMotDePasseUtilisateur(uint32_t utilisateur, const TypeMotDePasseChiffre& motDePasse, bool force);

}  // namespace korvo
