#include "ServeurGraphique/Ecrans/ReglesParametreSecurite.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "http/KvIPAddress.h"
#include "serveur/I_AdminParametresSecuriteClientServeur.h"
#include "serveur/ParametreSecuriteClientServeur.h"

namespace korvo {

namespace {

using TEnregistrement = TypeEnregistrementParametreSecuriteClientServeur;

constexpr const char* kVersion = "version 1.0";

int32_t Comparer(uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

int32_t ComparerSansCasse(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return Comparer(static_cast<uint32_t>(a.size()), static_cast<uint32_t>(b.size()));
}

// The same field grammar as the server's own reading of the text.
std::string Champ(std::string& texte, std::string_view separateur) {
  return TMethodesConversionChaine::DecodeTexte(texte, separateur);
}

// A kind above the last value is written "Erreur".
std::string_view Nom(uint32_t genre) {
  return genre < static_cast<uint32_t>(kNombreParametresSecurite)
             ? NomParametreSecuriteClientServeur(static_cast<TypeParametreSecuriteClientServeur>(genre))
             : std::string_view("Erreur");
}

}  // namespace

const std::array<TRegleSecurite, kNombreReglesSecurite> kReglesSecurite = {{
    {ParametreSecuriteClientServeur_AdresseServeur, ParametreSecuriteClientServeur_AdresseServeurHttp,
     "CheckBoxzekoraNetPourServeurServeurhttp"},
    {ParametreSecuriteClientServeur_AdresseServeur, ParametreSecuriteClientServeur_AdresseClient,
     "CheckBoxzekoraNetPourServeurClient"},
    {ParametreSecuriteClientServeur_AdresseServeur, ParametreSecuriteClientServeur_AdresseServiceWeb,
     "CheckBoxzekoraNetPourServeurInterdireServiceweb"},
    {ParametreSecuriteClientServeur_AdresseServeurHttp, ParametreSecuriteClientServeur_AdresseClient,
     "CheckBoxzekoraNetInterdireClient"},
    {ParametreSecuriteClientServeur_AdresseServiceWeb, ParametreSecuriteClientServeur_AdresseClient,
     "CheckBoxServicewebInterdireClient"},
}};

const std::array<const char*, 4> kLegendesNiveauSecurite = {"Désactivé", "Faible", "Moyen", "Élevé"};

int32_t RegleSecuriteDe(uint32_t source, uint32_t cible) {
  for (int32_t i = 0; i < kNombreReglesSecurite; ++i)
    if (kReglesSecurite[i].Source == source && kReglesSecurite[i].Cible == cible) return i;
  return -1;
}

TXiEnregistrementParametreSecuriteClientServeur::TXiEnregistrementParametreSecuriteClientServeur() {
  IndexGenre = TIndex::Creer(
      this, TComparaisonXi<TEnregistrement>::De([](const TEnregistrement& a, const TEnregistrement& b, int32_t) {
        return Comparer(a.TypeAdresse, b.TypeAdresse);
      }),
      false);
  IndexAdresses = TIndex::Creer(
      this, TComparaisonXi<TEnregistrement>::De([](const TEnregistrement& a, const TEnregistrement& b, int32_t niveau) {
        const int32_t n = niveau <= 0 || niveau > 4 ? 4 : niveau;
        int32_t c = ComparerSansCasse(a.IP1, b.IP1);
        if (c || n < 2) return c;
        if ((c = ComparerSansCasse(a.IP2, b.IP2)) || n < 3) return c;
        if ((c = Comparer(a.TypeAdresse, b.TypeAdresse)) || n < 4) return c;
        return Comparer(a.Interdiction, b.Interdiction);
      }),
      false);
}

TXiEnregistrementParametreSecuriteClientServeur::~TXiEnregistrementParametreSecuriteClientServeur() = default;

std::vector<TypeEnregistrementParametreSecuriteClientServeur>
TXiEnregistrementParametreSecuriteClientServeur::ParGenre() {
  std::vector<TEnregistrement> entrees;
  const int32_t nombre = static_cast<int32_t>(Nombre());
  for (int32_t rang = 1; rang <= nombre; ++rang)
    if (const TEnregistrement* e = Contenu(IndexGenre->NumeroDeRang(rang))) entrees.push_back(*e);
  return entrees;
}

std::vector<uint32_t> TXiEnregistrementParametreSecuriteClientServeur::Plages(uint32_t genre) {
  std::vector<uint32_t> numeros;
  const int32_t nombre = static_cast<int32_t>(Nombre());
  for (int32_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t numero = IndexGenre->NumeroDeRang(rang);
    const TEnregistrement* e = Contenu(numero);
    if (e && e->TypeAdresse == genre && e->Interdiction == ParametreSecuriteClientServeur_Aucune)
      numeros.push_back(numero);
  }
  return numeros;
}

bool TXiEnregistrementParametreSecuriteClientServeur::SupprimerPlage(uint32_t genre, int32_t rang) {
  const std::vector<uint32_t> numeros = Plages(genre);
  if (rang < 0 || rang >= static_cast<int32_t>(numeros.size())) return false;
  return Supprimer(numeros[rang]);
}

uint32_t TXiEnregistrementParametreSecuriteClientServeur::AjouterPlage(const std::string& ip1, const std::string& ip2,
                                                                       uint32_t genre) {
  return Creer(TEnregistrement{ip1, ip2, genre, ParametreSecuriteClientServeur_Aucune});
}

std::string EcrireTexteParametresSecurite(const TEtatParametresSecurite& etat,
                                          TXiEnregistrementParametreSecuriteClientServeur& table) {
  std::string texte = std::string(kVersion) + ";";
  texte += "NiveauSecurite:" + std::to_string(etat.Niveau) + ";";
  texte += std::string("BOOLEAN:GererParInterdiction:") + (etat.ParInterdiction ? "1" : "0") + ";";
  texte += std::string("BOOLEAN:FiltrageDesApplications:") + (etat.Filtrage || etat.FiltrageServeur ? "1" : "0") + ";";
  for (const TEnregistrement& e : table.ParGenre())
    if (!e.IP1.empty() && !e.IP2.empty())
      texte += "IP:" + e.IP1 + ":" + e.IP2 + ":" + std::string(Nom(e.TypeAdresse)) + ":" +
               std::string(Nom(e.Interdiction)) + ";";
  for (int32_t i = 0; i < kNombreReglesSecurite; ++i)
    if (etat.Regles[i])
      texte += "IP:::" + std::string(Nom(kReglesSecurite[i].Source)) + ":" +
               std::string(Nom(kReglesSecurite[i].Cible)) + ";";
  return texte + ";";
}

void LireTexteParametresSecurite(const std::string& texte, TEtatParametresSecurite& etat,
                                 TXiEnregistrementParametreSecuriteClientServeur& table, std::string* avertissement) {
  etat = TEtatParametresSecurite{};
  table.Vider();
  if (avertissement) avertissement->clear();
  std::string reste = texte;
  if (Champ(reste, ";") != kVersion) return;
  for (std::string entree = Champ(reste, ";"); !entree.empty(); entree = Champ(reste, ";")) {
    const std::string genre = Champ(entree, ":");
    if (genre == "BOOLEAN") {
      const std::string nom = Champ(entree, ":");
      const std::string valeur = Champ(entree, ":");
      if (nom == "FiltrageDesApplications")
        etat.Filtrage = valeur == "1";  // the server group box is hidden: it stays unchecked
      else if (nom == "GererParInterdiction")
        etat.ParInterdiction = valeur == "1";
    } else if (genre == "IP") {
      TEnregistrement e;
      e.IP1 = Champ(entree, ":");
      e.IP2 = Champ(entree, ":");
      e.TypeAdresse = ParametreSecuriteClientServeurDeNom(Champ(entree, ":"));
      e.Interdiction = ParametreSecuriteClientServeurDeNom(Champ(entree, ":"));
      table.Creer(e);
      if (e.IP1.empty() && e.IP2.empty())
        if (const int32_t regle = RegleSecuriteDe(e.TypeAdresse, e.Interdiction); regle >= 0) etat.Regles[regle] = true;
    } else if (genre == "NiveauSecurite") {
      const std::string valeur = Champ(entree, ":");
      int32_t niveau = 0;
      if (EssayerChaineEnEntier(valeur, niveau))
        etat.Niveau = std::clamp(niveau, 1, 4);
      else if (avertissement)
        *avertissement = Format(LireChaine(EcrParametreSecurite_RS_NiveauNonNumerique), {valeur});
    }
  }
}

bool EnvoyerParametresSecurite(IAdminParametresSecuriteClientServeur& admin, const std::string& texte,
                               std::string* erreur) {
  try {
    ValiderParametresSecurite(texte);
  } catch (const std::exception& e) {
    if (erreur) *erreur = Format(LireChaine(EcrParametreSecurite_RS_TexteNonRelisible), {std::string(e.what())});
    return false;
  }
  admin.Initialiser(texte);
  return true;
}

bool AdressePlageValide(std::string_view texte) {
  if (texte.find_first_of(":;") != std::string_view::npos) return false;
  return TIPAddress::Parse(texte) != nullptr;
}

TTextesNiveauSecurite TextesNiveauSecurite(int32_t niveau) {
  const std::string protection = "- Protection des identifiants et mots de passe des utilisateurs";
  const std::string journal = "- Journalisation de la saturation du serveur et des dernières connexions toutes les ";
  const std::string udp = "- Limitation du nombre de tentatives de connexion UDP par seconde";
  switch (std::clamp(niveau, 1, 4)) {
    case 1:
      return {"Désactivé", "- Aucune protection des identifiants et mots de passe",
              "- Aucune journalisation de la saturation du serveur",
              "- Aucune protection contre les tentatives de saturation du serveur (dénis de service)"};
    case 2:
      return {"Niveau faible", protection + " (1 minute de blocage après 5 essais)", journal + "30 minutes",
              udp + " (200)"};
    case 3:
      return {"Niveau moyen", protection + " (1 minute de blocage après 3 essais)", journal + "30 minutes",
              udp + " (100)"};
    default:
      return {"Niveau élevé", protection + " (5 minutes de blocage après 3 essais)", journal + "10 minutes",
              udp + " (50)"};
  }
}

uint32_t GenreListeControlee(bool parInterdiction) {
  return parInterdiction ? ParametreSecuriteClientServeur_AdresseInderdite
                         : ParametreSecuriteClientServeur_AdresseControlee;
}

uint32_t CouleurListeSecurite(uint32_t genre, bool filtrage) {
  switch (genre) {
    case ParametreSecuriteClientServeur_AdresseInderdite:
      return 0xFF0000;
    case ParametreSecuriteClientServeur_AdresseControlee:
      return 0x008000;
    case ParametreSecuriteClientServeur_AdressePrivilegiee:
      return 0x0000FF;
    default:
      return filtrage ? 0x008000 : 0x808080;
  }
}

}  // namespace korvo
