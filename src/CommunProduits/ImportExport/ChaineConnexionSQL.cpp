#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"

#include <cctype>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "bases/Utilisateurs/TexteScelle.h"

namespace korvo {

namespace {

std::string_view SansBlancs(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool MemesLettres(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (std::tolower(ca) != std::tolower(cb)) return false;
  }
  return true;
}

template <class F>
std::string TransformerMotDePasse(std::string_view AChaine, F AFonction) {
  TChaineConnexionSQL::TAttributs attributs = TChaineConnexionSQL::Analyser(AChaine);
  bool change = false;
  for (auto& [cle, valeur] : attributs) {
    if (!TChaineConnexionSQL::EstCleMotDePasse(cle)) continue;
    valeur = AFonction(valeur);
    change = true;
  }
  return change ? TChaineConnexionSQL::Composer(attributs) : std::string(AChaine);
}

}  // namespace

TChaineConnexionSQL::TAttributs TChaineConnexionSQL::Analyser(std::string_view AChaine) {
  TAttributs attributs;
  size_t i = 0;
  while (i < AChaine.size()) {
    const size_t egal = AChaine.find_first_of("=;", i);
    if (egal == std::string_view::npos || AChaine[egal] == ';') {
      const std::string_view cle = SansBlancs(AChaine.substr(i, egal == std::string_view::npos ? egal : egal - i));
      if (!cle.empty()) attributs.emplace_back(std::string(cle), std::string());
      if (egal == std::string_view::npos) break;
      i = egal + 1;
      continue;
    }
    std::string cle(SansBlancs(AChaine.substr(i, egal - i)));
    size_t j = egal + 1;
    while (j < AChaine.size() && (AChaine[j] == ' ' || AChaine[j] == '\t')) ++j;
    std::string valeur;
    if (j < AChaine.size() && AChaine[j] == '{') {
      // Braced: up to the first "}" that is not doubled; the rest up to ";" is ignored.
      ++j;
      while (j < AChaine.size()) {
        if (AChaine[j] == '}') {
          if (j + 1 < AChaine.size() && AChaine[j + 1] == '}') {
            valeur += '}';
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        valeur += AChaine[j++];
      }
      const size_t fin = AChaine.find(';', j);
      i = fin == std::string_view::npos ? AChaine.size() : fin + 1;
    } else {
      const size_t fin = AChaine.find(';', j);
      valeur = std::string(SansBlancs(AChaine.substr(j, fin == std::string_view::npos ? fin : fin - j)));
      i = fin == std::string_view::npos ? AChaine.size() : fin + 1;
    }
    if (!cle.empty()) attributs.emplace_back(std::move(cle), std::move(valeur));
  }
  return attributs;
}

std::string TChaineConnexionSQL::Composer(const TAttributs& AAttributs) {
  std::string chaine;
  for (const auto& [cle, valeur] : AAttributs) {
    chaine += cle;
    chaine += '=';
    if (valeur.find_first_of(";{}= \t") != std::string::npos) {
      chaine += '{';
      for (const char c : valeur) {
        chaine += c;
        if (c == '}') chaine += '}';
      }
      chaine += '}';
    } else {
      chaine += valeur;
    }
    chaine += ';';
  }
  return chaine;
}

bool TChaineConnexionSQL::EstChaineOleDb(std::string_view AChaine) {
  for (const auto& [cle, valeur] : Analyser(AChaine))
    if (MemesLettres(cle, "Provider")) return true;
  return false;
}

bool TChaineConnexionSQL::EstCleMotDePasse(std::string_view ACle) {
  return MemesLettres(ACle, "PWD") || MemesLettres(ACle, "Password");
}

std::string TChaineConnexionSQL::Sceller(std::string_view AChaine) {
  return TransformerMotDePasse(AChaine, [](const std::string& valeur) { return ScellerTexte(valeur); });
}

std::string TChaineConnexionSQL::Desceller(std::string_view AChaine) {
  return TransformerMotDePasse(AChaine, [](const std::string& valeur) { return OuvrirTexteScelle(valeur); });
}

std::string TChaineConnexionSQL::Masquer(std::string_view AChaine) {
  return TransformerMotDePasse(AChaine,
                               [](const std::string& valeur) { return valeur.empty() ? valeur : std::string("***"); });
}

std::string TChaineConnexionSQL::MotDePasse(std::string_view AChaine) {
  for (const auto& [cle, valeur] : Analyser(AChaine))
    if (EstCleMotDePasse(cle)) return OuvrirTexteScelle(valeur);
  return {};
}

bool TChaineConnexionSQL::MotDePasseScelle(std::string_view AChaine) {
  for (const auto& [cle, valeur] : Analyser(AChaine))
    if (EstCleMotDePasse(cle)) return EstTexteScelle(valeur);
  return false;
}

}  // namespace korvo
