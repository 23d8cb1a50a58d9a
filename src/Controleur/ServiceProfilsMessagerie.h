// TServiceProfilsMessagerie: the controller's mail-profile service, published beside the user base's services for
// the data servers and launchers that reach the controller as their interlocutor of kind 8. The profiles live in a
// private file of the controller's data folder ("profils-messagerie", mode 0600, replaced atomically at each
// change), one line a profile with every field in hexadecimal and the password sealed under the controller's
// installation key (never its clear or reversible form); identifiers are new GUIDs. RecupererListe answers any
// logged user (passwords in their transport form, over the TLS link); the three changes are the super user's only.
// A damaged file is reported with its line and never rewritten: the changes are then refused. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(ServiceProfilsMessagerie, NonConnecte,
         "Les profils de messagerie ne sont accessibles qu'aux utilisateurs connectés");
KORVO_RS(ServiceProfilsMessagerie, SuperUtilisateurSeul,
         "Seul le super-utilisateur peut modifier les profils de messagerie");
KORVO_RS(ServiceProfilsMessagerie, Inconnu, "Profil de messagerie inconnu (%s)");
KORVO_RS(ServiceProfilsMessagerie, NomVide, "Le nom d'un profil de messagerie ne peut pas être vide");
KORVO_RS(ServiceProfilsMessagerie, NomTropLong, "Le nom d'un profil de messagerie a au plus 100 caractères");
KORVO_RS(ServiceProfilsMessagerie, NomExistant, "Un profil de messagerie existe déjà avec ce nom");
KORVO_RS(ServiceProfilsMessagerie, MotDePasseInvalide, "Le mot de passe du profil de messagerie est mal formé");
KORVO_RS(ServiceProfilsMessagerie, FichierIllisible,
         "Le fichier des profils de messagerie \"%s\" est illisible (ligne %d)");
KORVO_RS(ServiceProfilsMessagerie, EcritureImpossible,
         "Impossible d'enregistrer les profils de messagerie dans \"%s\" : %s");

inline constexpr const char* kNomFichierProfilsMessagerie = "profils-messagerie";

// The file's text for the profiles (passwords sealed under the installation key) and back. Lire raises Exception
// with the line of the first fault; both never trust a length or a count of the text.
std::string EcrireFichierProfilsMessagerie(const TArrayProfilMessagerie& AProfils);
TArrayProfilMessagerie LireFichierProfilsMessagerie(std::string_view ATexte, const std::string& ANomFichier);

class TServiceProfilsMessagerie : public TObjetInterfacable, public virtual IServiceProfilsMessagerie {
  KORVO_CLASSE(TServiceProfilsMessagerie, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceProfilsMessagerie)
 public:
  explicit TServiceProfilsMessagerie(std::filesystem::path AFichier);

  TArrayProfilMessagerie RecupererListe() override;
  void AjouterProfil(const TypeProfilMessagerie& AProfil) override;
  void ModifierProfil(const std::string& AIdentifiant, const TypeProfilMessagerie& AProfil) override;
  void SupprimerProfil(const std::string& AIdentifiant) override;

  const std::filesystem::path& Fichier() const { return FFichier; }
  // The profiles as stored (passwords sealed); missing file: none. Raises on a damaged file.
  TArrayProfilMessagerie Lire() const;

 private:
  void Ecrire(const TArrayProfilMessagerie& AProfils);
  // The profile as it is kept: trimmed name checked, password sealed.
  static TypeProfilMessagerie PourStockage(const TypeProfilMessagerie& AProfil);
  static void VerifierNom(const TArrayProfilMessagerie& AProfils, const std::string& ANom,
                          const std::string& AIdentifiantExclu);

  std::filesystem::path FFichier;
};

}  // namespace korvo
