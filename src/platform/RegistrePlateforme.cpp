#include "platform/RegistrePlateforme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/Dossiers.h"
#include "platform/RemplacementFichier.h"

namespace korvo::plateforme {

namespace {

constexpr std::string_view EnTete = "KorvoRegistre 1";

char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string CleDeComparaison(std::string_view t) {
  std::string r(t);
  for (char& c : r) c = Minuscule(c);
  return r;
}

// "\a\\b\" -> "a\b": no empty steps, no leading or trailing separator.
std::string NormaliserCle(std::string_view cle) {
  std::string r;
  size_t i = 0;
  while (i < cle.size()) {
    const size_t fin = std::min(cle.find('\\', i), cle.size());
    if (fin > i) {
      if (!r.empty()) r += '\\';
      r.append(cle.substr(i, fin - i));
    }
    i = fin + 1;
  }
  return r;
}

std::string Echapper(std::string_view t) {
  std::string r;
  for (char c : t) {
    switch (c) {
      case '\\':
        r += "\\\\";
        break;
      case '\t':
        r += "\\t";
        break;
      case '\n':
        r += "\\n";
        break;
      case '\r':
        r += "\\r";
        break;
      default:
        r += c;
    }
  }
  return r;
}

std::string Desechapper(std::string_view t) {
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '\\' || i + 1 == t.size()) {
      r += t[i];
      continue;
    }
    switch (t[++i]) {
      case 't':
        r += '\t';
        break;
      case 'n':
        r += '\n';
        break;
      case 'r':
        r += '\r';
        break;
      default:
        r += t[i];
    }
  }
  return r;
}

struct TCle {
  std::string Nom;  // the key path as first written
  std::vector<std::pair<std::string, std::string>> Valeurs;

  std::pair<std::string, std::string>* Chercher(std::string_view nom) {
    const std::string c = CleDeComparaison(nom);
    for (auto& v : Valeurs)
      if (CleDeComparaison(v.first) == c) return &v;
    return nullptr;
  }
};

// Keys by their lower-case path.
using TArbre = std::map<std::string, TCle>;

// Lines "K\t<key>" and "V\t<name>\t<value>" (tabs, line ends and "\" escaped); anything else is skipped, so a
// damaged line costs that line only.
TArbre Analyser(std::istream& flux) {
  TArbre arbre;
  std::string ligne;
  TCle* courante = nullptr;
  while (std::getline(flux, ligne)) {
    if (ligne.size() > 2 && ligne[0] == 'K' && ligne[1] == '\t') {
      const std::string nom = NormaliserCle(Desechapper(std::string_view(ligne).substr(2)));
      TCle& cle = arbre[CleDeComparaison(nom)];
      if (cle.Nom.empty()) cle.Nom = nom;
      courante = &cle;
    } else if (courante && ligne.size() > 2 && ligne[0] == 'V' && ligne[1] == '\t') {
      const size_t tab = ligne.find('\t', 2);
      if (tab == std::string::npos) continue;
      std::string nom = Desechapper(std::string_view(ligne).substr(2, tab - 2));
      std::string valeur = Desechapper(std::string_view(ligne).substr(tab + 1));
      if (auto* v = courante->Chercher(nom))
        v->second = std::move(valeur);
      else
        courante->Valeurs.emplace_back(std::move(nom), std::move(valeur));
    }
  }
  return arbre;
}

TArbre Charger(const std::filesystem::path& fichier) {
  std::ifstream flux(fichier, std::ios::binary);
  if (!flux) return {};
  return Analyser(flux);
}

std::string Serialiser(const TArbre& arbre) {
  std::string r(EnTete);
  r += '\n';
  for (const auto& [_, cle] : arbre) {
    r += "K\t" + Echapper(cle.Nom) + '\n';
    for (const auto& [nom, valeur] : cle.Valeurs) r += "V\t" + Echapper(nom) + '\t' + Echapper(valeur) + '\n';
  }
  return r;
}

// An exclusive lock on "<file>.verrou" for a read-modify-write.
class TVerrou {
 public:
  explicit TVerrou(const std::filesystem::path& fichier) {
    std::error_code ec;
    std::filesystem::create_directories(fichier.parent_path(), ec);
    FFd = ::open((fichier.string() + ".verrou").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FFd >= 0) ::flock(FFd, LOCK_EX);
  }
  ~TVerrou() {
    if (FFd >= 0) ::close(FFd);
  }
  TVerrou(const TVerrou&) = delete;
  TVerrou& operator=(const TVerrou&) = delete;

 private:
  int FFd = -1;
};

}  // namespace

std::filesystem::path FichierRegistre(TRacineRegistre racine) {
  return (racine == TRacineRegistre::Machine ? DossierConfigurationMachine() : DossierConfigurationUtilisateur()) /
         "registre";
}

TResultatRegistre EcrireValeurRegistre(TRacineRegistre racine, std::string_view cle, std::string_view nom,
                                       std::string_view valeur, std::string* erreur) {
  try {
    const std::filesystem::path fichier = FichierRegistre(racine);
    TVerrou verrou(fichier);
    TArbre arbre = Charger(fichier);
    const std::string chemin = NormaliserCle(cle);
    TCle& c = arbre[CleDeComparaison(chemin)];
    if (c.Nom.empty()) c.Nom = chemin;
    if (auto* v = c.Chercher(nom))
      v->second = std::string(valeur);
    else
      c.Valeurs.emplace_back(std::string(nom), std::string(valeur));
    return RemplacerFichierAtomique(fichier, Serialiser(arbre), erreur) ? TResultatRegistre::Ok
                                                                        : TResultatRegistre::Echec;
  } catch (const std::exception& e) {
    if (erreur) *erreur = e.what();
    return TResultatRegistre::Echec;
  }
}

TResultatRegistre LireValeurRegistre(TRacineRegistre racine, std::string_view cle, std::string_view nom,
                                     std::string& valeur) {
  valeur.clear();
  try {
    TArbre arbre = Charger(FichierRegistre(racine));
    const std::string chemin = CleDeComparaison(NormaliserCle(cle));
    auto it = arbre.find(chemin);
    if (it == arbre.end()) {
      auto suivant = arbre.lower_bound(chemin + '\\');
      const bool parent = suivant != arbre.end() && suivant->first.compare(0, chemin.size() + 1, chemin + '\\') == 0;
      return parent ? TResultatRegistre::ValeurAbsente : TResultatRegistre::CleAbsente;
    }
    auto* v = it->second.Chercher(nom);
    if (!v) return TResultatRegistre::ValeurAbsente;
    valeur = v->second;
    return TResultatRegistre::Ok;
  } catch (const std::exception&) {
    return TResultatRegistre::CleAbsente;
  }
}

bool CleRegistreExiste(TRacineRegistre racine, std::string_view cle) {
  std::string v;
  return LireValeurRegistre(racine, cle, std::string_view("\x01"), v) != TResultatRegistre::CleAbsente;
}

}  // namespace korvo::plateforme
