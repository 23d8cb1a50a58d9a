// The connection-security settings of the data server's security screen, without Qt: the table of address entries
// (ranges and application rules) with its two orders, the settings text written from the screen's state and read
// back into it, the level texts and the colours of the range lists, and the address check of the range entry.
// Main thread only (the screen owns its table).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/ReseauKorvo/BlackListageClientServeur.h"
#include "tables/IndexComparaison.h"
#include "tables/XiCourant.h"

namespace korvo {

class IAdminParametresSecuriteClientServeur;

KORVO_RS(EcrParametreSecurite, AdresseInvalide, "Adresse invalide");
KORVO_RS(EcrParametreSecurite, NouvelleAdresse, "Nouvelle adresse");
KORVO_RS(EcrParametreSecurite, NiveauNonNumerique, "Paramètres de sécurité : niveau '%s' non numérique, ignoré");
KORVO_RS(EcrParametreSecurite, TexteNonRelisible, "Paramètres de sécurité non envoyés : %s");

// An address entry: a range (both addresses set, `Interdiction` is _Aucune) or an application rule (both empty,
// `TypeAdresse` the source and `Interdiction` the target). The kinds are `TypeParametreSecuriteClientServeur` values.
struct TypeEnregistrementParametreSecuriteClientServeur {
  std::string IP1;
  std::string IP2;
  uint32_t TypeAdresse = ParametreSecuriteClientServeur_Aucune;
  uint32_t Interdiction = ParametreSecuriteClientServeur_Aucune;
  friend bool operator==(const TypeEnregistrementParametreSecuriteClientServeur&,
                         const TypeEnregistrementParametreSecuriteClientServeur&) = default;
};

class TXiEnregistrementParametreSecuriteClientServeur
    : public TXiCourant<TypeEnregistrementParametreSecuriteClientServeur> {
  KORVO_CLASSE(TXiEnregistrementParametreSecuriteClientServeur,
               TXiCourant<TypeEnregistrementParametreSecuriteClientServeur>)
 public:
  using TEnregistrement = TypeEnregistrementParametreSecuriteClientServeur;
  using TIndex = TIndexComparaison_<TEnregistrement>;
  TXiEnregistrementParametreSecuriteClientServeur();
  ~TXiEnregistrementParametreSecuriteClientServeur() override;

  // The entries in kind order (`TypeAdresse` alone).
  std::vector<TEnregistrement> ParGenre();
  // The ranges of a list: entries of that kind whose `Interdiction` is _Aucune, in kind order (article numbers).
  std::vector<uint32_t> Plages(uint32_t genre);
  // Deletes the range at `rang` (0-based) of the list of that kind; false when there is none.
  bool SupprimerPlage(uint32_t genre, int32_t rang);
  uint32_t AjouterPlage(const std::string& ip1, const std::string& ip2, uint32_t genre);

  TIndex* IndexGenre = nullptr;     // (1) TypeAdresse; not unique
  TIndex* IndexAdresses = nullptr;  // (2) IP1, IP2 (case-insensitive), TypeAdresse, Interdiction; not unique
};

// The five rule check boxes, in the order the text writes them.
struct TRegleSecurite {
  TypeParametreSecuriteClientServeur Source;
  TypeParametreSecuriteClientServeur Cible;
  const char* NomCase;
};
inline constexpr int32_t kNombreReglesSecurite = 5;
extern const std::array<TRegleSecurite, kNombreReglesSecurite> kReglesSecurite;
// The rule of the pair, or -1.
int32_t RegleSecuriteDe(uint32_t source, uint32_t cible);

// What the screen shows besides the table.
struct TEtatParametresSecurite {
  int32_t Niveau = 3;
  bool ParInterdiction = true;   // "Gérer les adresses par interdiction"
  bool Filtrage = false;         // the visible application-filter group box
  bool FiltrageServeur = false;  // the hidden server-filter group box: read and written, never checked by a text
  std::array<bool, kNombreReglesSecurite> Regles{};
};

// The whole settings text of the state and the table.
std::string EcrireTexteParametresSecurite(const TEtatParametresSecurite& etat,
                                          TXiEnregistrementParametreSecuriteClientServeur& table);
// Reads a text into a fresh state and the (emptied) table. A "NiveauSecurite" that is not an integer leaves the level
// and is told in `avertissement` (empty otherwise); an integer is held within 1 to 4, as the slider holds it.
void LireTexteParametresSecurite(const std::string& texte, TEtatParametresSecurite& etat,
                                 TXiEnregistrementParametreSecuriteClientServeur& table, std::string* avertissement);
// Sends the text once it reads back whole (the existing check of the settings): false, with the reason in `erreur`,
// when it does not, and nothing is sent.
bool EnvoyerParametresSecurite(IAdminParametresSecuriteClientServeur& admin, const std::string& texte,
                               std::string* erreur);

// A typed range address: a dotted IPv4 address holding neither ":" nor ";" (the text has no escaping).
bool AdressePlageValide(std::string_view texte);

// The level's title and its three lines (each already preceded by "- "), levels 1 to 4 (others held within).
struct TTextesNiveauSecurite {
  std::string Titre;
  std::string Protection;
  std::string Journalisation;
  std::string LimitationUdp;
};
TTextesNiveauSecurite TextesNiveauSecurite(int32_t niveau);
// The slider's captions, positions 1 to 4.
extern const std::array<const char*, 4> kLegendesNiveauSecurite;

// The list kind of the controlled list in the given mode.
uint32_t GenreListeControlee(bool parInterdiction);
// The colour (0xRRGGBB) of the addresses of a list of that kind.
uint32_t CouleurListeSecurite(uint32_t genre, bool filtrage);

}  // namespace korvo
