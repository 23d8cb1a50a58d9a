// The connected-users table: one line per connection of a data server (machine, identity, requested base, version,
// connection time, file being sent, exclusive-mode situation), with the display order (TCP before UDP, each client
// under its relay, only visible lines) and the relay view. The line record is also the wire form of the server
// information service. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/TypesServeur.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

// Enumerations travel as their ordinals (TypeDefinitionProtocole, TypeGenreProcess, TypeStatutConnection,
// TypeGenreBaseDemandee); the version as its numbers.
struct TypeAffUtilisateurConnecte {
  uint32_t IdentConnexion = 0;
  // The relay's connection, or the connection itself for a direct client.
  uint32_t IdentConnexionParent = 0;
  bool Affiche = false;
  bool Deploye = false;
  uint8_t Protocole = static_cast<uint8_t>(TypeDefinitionProtocole::TCP);
  uint8_t GenreClient = GP_Inconnu;
  uint8_t Statut = NonAutorise;
  std::string Poste;
  std::vector<uint8_t> Version;
  std::string StrIdentite;
  std::string StrBase;
  uint8_t GenreBaseDemandee = GBD_Nul;
  uint8_t GenreUtilisateur = 0;
  TDateTime HeureConnexion;
  int32_t TailleRecu = 0;
  int32_t TailleTotale = 0;
  bool ModeExclusif = false;
  bool ModeExclusifVerrouille = false;

  friend bool operator==(const TypeAffUtilisateurConnecte&, const TypeAffUtilisateurConnecte&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAffUtilisateurConnecte, (),
                      (IdentConnexion, IdentConnexionParent, Affiche, Deploye, Protocole, GenreClient, Statut, Poste,
                       Version, StrIdentite, StrBase, GenreBaseDemandee, GenreUtilisateur, HeureConnexion, TailleRecu,
                       TailleTotale, ModeExclusif, ModeExclusifVerrouille))

using TAffUtilisateurConnecteDynArray = std::vector<TypeAffUtilisateurConnecte>;

class TAffichageListeUtilisateurConnecte : public TXiCourant<TypeAffUtilisateurConnecte> {
  KORVO_CLASSE(TAffichageListeUtilisateurConnecte, TXiCourant<TypeAffUtilisateurConnecte>)
 public:
  TAffichageListeUtilisateurConnecte();

  // A visible, expanded line (its Affiche and Deploye set); answers its article number.
  uint32_t Ajouter(TypeAffUtilisateurConnecte ligne);
  // Rewrite the line when it exists.
  void SetDeploye(uint32_t numero, bool deploye);
  void SetAffiche(uint32_t numero, bool affiche);
  // The line at that position (from 1) of the display order; false past its end.
  bool LigneAffichee(int32_t rang, uint32_t& numero, TypeAffUtilisateurConnecte& ligne);
  int32_t NombreLignesAffichees() { return static_cast<int32_t>(FVueAffichage->Nombre()); }
  // The lines below a relay line (none for a UDP line): those of the relay view with the same protocol and parent
  // whose connection is not their own parent.
  std::vector<uint32_t> Enfants(uint32_t numero);
  // Raises EExceptionArticleInexistant when the line does not exist.
  TypeAffUtilisateurConnecte Lire(uint32_t numero) const;

  bool GetServeurModeExclusif() const { return FServeurModeExclusif; }
  void SetServeurModeExclusif(bool modeExclusif) { FServeurModeExclusif = modeExclusif; }

 private:
  TIndexComparaison_<TypeAffUtilisateurConnecte>* FVueAffichage;
  TIndexComparaison_<TypeAffUtilisateurConnecte>* FVueRelais;
  bool FServeurModeExclusif = false;
};

}  // namespace korvo
