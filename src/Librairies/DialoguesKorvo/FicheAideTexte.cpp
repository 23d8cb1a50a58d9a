#include "Librairies/DialoguesKorvo/FicheAideTexte.h"

#include <charconv>
#include <optional>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/Utf8.h"

namespace korvo {

namespace {

constexpr std::array<std::string_view, kNombreTypesEditeur> kNomsTypes{"KvAucun", "KvBoite", "KvInformation",
                                                                       "KvConfirmation", "KvAide"};
constexpr std::array<std::string_view, kNombreTypesEditeur> kNomsPossibilites{"Aucun", "Boite", "Information",
                                                                              "Confirmation", "Aide"};
constexpr std::array<std::string_view, kNombreBoutonsDialogue> kNomsBoutons{
    "KvBAucun", "KvBYes",   "KvBYesToAll", "KvBNo",    "KvBNoToAll",     "KvBCancel",
    "KvBOK",    "KvBRetry", "KvBFermer",   "KvBCreer", "KvBInterrompre", "KvBExporter"};

// The code point at APos of a UTF-8 text (the byte itself when the sequence is not valid); APos moves past it.
uint32_t LireCodeUtf8(std::string_view ATexte, size_t& APos) {
  const auto o = [&](size_t i) { return static_cast<uint8_t>(ATexte[i]); };
  const uint8_t b = o(APos);
  const size_t suite = b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
  if (suite == 0 || APos + suite >= ATexte.size()) return ++APos, b;
  uint32_t code = b & (0x3Fu >> suite);
  for (size_t i = 1; i <= suite; ++i) {
    if ((o(APos + i) & 0xC0) != 0x80) return ++APos, b;
    code = (code << 6) | (o(APos + i) & 0x3F);
  }
  APos += suite + 1;
  return code;
}

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate, nothing past U+10FFFF.
bool Utf8Valide(std::string_view ATexte) {
  size_t i = 0;
  while (i < ATexte.size()) {
    const size_t debut = i;
    const uint32_t code = LireCodeUtf8(ATexte, i);
    const size_t longueur = i - debut;
    if (longueur == 1 && code >= 0x80) return false;
    if ((longueur == 3 && code < 0x800) || (longueur == 4 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
      return false;
  }
  return true;
}

class TLecteur {
 public:
  explicit TLecteur(std::string_view ATexte) : FTexte(ATexte) {
    size_t debut = 0;
    while (debut <= ATexte.size()) {
      size_t fin = ATexte.find('\n', debut);
      if (fin == std::string_view::npos) fin = ATexte.size();
      std::string_view ligne = ATexte.substr(debut, fin - debut);
      if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
      FLignes.push_back(ligne);
      debut = fin + 1;
    }
  }

  TFicheAideTexte Lire() {
    if (!Utf8Valide(FTexte)) Erreur("texte non UTF-8");
    TFicheAideTexte fiche;
    std::string_view ligne = LigneSuivanteNonVide();
    if (!ligne.starts_with("object ") || !ligne.ends_with(": TKvTraductionEditeur")) Erreur("object attendu");
    for (;;) {
      ligne = LigneSuivanteNonVide();
      if (ligne == "end") break;
      // "<name> =" alone: the value starts on the next line.
      const size_t egal = ligne.ends_with(" =") ? ligne.size() - 2 : ligne.find(" = ");
      if (egal == std::string_view::npos || egal == 0) Erreur("propriété attendue");
      const std::string_view nom = ligne.substr(0, egal);
      const std::string_view valeur = egal + 3 <= ligne.size() ? ligne.substr(egal + 3) : std::string_view();
      LireValeur(fiche, nom, valeur);
    }
    while (FLigne < FLignes.size())
      if (!Blanc(FLignes[FLigne++])) Erreur("texte après end");
    return fiche;
  }

 private:
  [[noreturn]] void Erreur(std::string_view AQuoi) const {
    throw EFicheAideIllisible(Format(FicheAideTexte_RS_LigneIllisible, {static_cast<int32_t>(FLigne), AQuoi}));
  }
  static bool Blanc(std::string_view ALigne) { return ALigne.find_first_not_of(" \t") == std::string_view::npos; }
  static std::string_view SansBlancs(std::string_view s) {
    const size_t d = s.find_first_not_of(" \t");
    if (d == std::string_view::npos) return {};
    return s.substr(d, s.find_last_not_of(" \t") - d + 1);
  }
  std::string_view LigneSuivanteNonVide() {
    while (FLigne < FLignes.size()) {
      std::string_view l = SansBlancs(FLignes[FLigne++]);
      if (!l.empty()) return l;
    }
    FLigne = FLignes.size();
    Erreur("fin du texte avant end");
  }

  int32_t Entier(std::string_view AValeur) const {
    int32_t v = 0;
    const auto [fin, err] = std::from_chars(AValeur.data(), AValeur.data() + AValeur.size(), v);
    if (err != std::errc() || fin != AValeur.data() + AValeur.size()) Erreur("entier attendu");
    return v;
  }
  bool Booleen(std::string_view AValeur) const {
    if (AValeur == "True") return true;
    if (AValeur == "False") return false;
    Erreur("booléen attendu");
  }
  TKvBDBoutons Boutons(std::string_view AValeur) const {
    if (AValeur.size() < 2 || AValeur.front() != '[' || AValeur.back() != ']') Erreur("ensemble attendu");
    AValeur = SansBlancs(AValeur.substr(1, AValeur.size() - 2));
    TKvBDBoutons boutons;
    while (!AValeur.empty()) {
      const size_t virgule = AValeur.find(',');
      const std::string_view nom = SansBlancs(AValeur.substr(0, virgule));
      size_t i = 1;
      while (i < kNomsBoutons.size() && kNomsBoutons[i] != nom) ++i;
      if (i == kNomsBoutons.size()) Erreur("bouton inconnu");
      boutons.Inclure(static_cast<TKvBDBouton>(i));
      if (virgule == std::string_view::npos) break;
      AValeur = SansBlancs(AValeur.substr(virgule + 1));
      if (AValeur.empty()) Erreur("bouton attendu");
    }
    return boutons;
  }
  // A string value from AValeur, continued on the following lines after a trailing "+".
  std::string Chaine(std::string_view AValeur) {
    std::string texte;
    std::optional<uint32_t> hauteSubstitution;
    const auto ajouter = [&](uint32_t code) {
      if (hauteSubstitution) {
        if (code < 0xDC00 || code > 0xDFFF) Erreur("caractère incomplet");
        code = 0x10000 + ((*hauteSubstitution - 0xD800) << 10) + (code - 0xDC00);
        hauteSubstitution.reset();
      } else if (code >= 0xD800 && code <= 0xDBFF) {
        hauteSubstitution = code;
        return;
      }
      if (!AjouterUtf8(texte, code)) Erreur("caractère invalide");
    };
    if (AValeur.empty()) AValeur = LigneSuivanteNonVide();
    for (;;) {
      size_t i = 0;
      bool piece = false;
      while (i < AValeur.size()) {
        const char c = AValeur[i];
        if (c == '\'') {
          piece = true;
          for (++i;; ++i) {
            if (i >= AValeur.size()) Erreur("chaîne non terminée");
            if (AValeur[i] == '\'') {
              if (i + 1 < AValeur.size() && AValeur[i + 1] == '\'') {
                if (hauteSubstitution) Erreur("caractère incomplet");
                texte += '\'';
                ++i;
                continue;
              }
              ++i;
              break;
            }
            if (hauteSubstitution) Erreur("caractère incomplet");
            texte += AValeur[i];
          }
        } else if (c == '#') {
          piece = true;
          size_t j = i + 1;
          uint32_t code = 0;
          while (j < AValeur.size() && AValeur[j] >= '0' && AValeur[j] <= '9') {
            code = code * 10 + static_cast<uint32_t>(AValeur[j] - '0');
            if (code > 0x10FFFF) Erreur("caractère invalide");
            ++j;
          }
          if (j == i + 1) Erreur("code attendu");
          ajouter(code);
          i = j;
        } else {
          break;
        }
      }
      const std::string_view reste = SansBlancs(AValeur.substr(i));
      if (!piece) Erreur("chaîne attendue");
      if (reste.empty()) break;
      if (reste != "+") Erreur("fin de chaîne attendue");
      AValeur = LigneSuivanteNonVide();
    }
    if (hauteSubstitution) Erreur("caractère incomplet");
    return texte;
  }

  void LireValeur(TFicheAideTexte& AFiche, std::string_view ANom, std::string_view AValeur) {
    if (ANom == "TypeCourant") {
      size_t i = 0;
      while (i < kNomsTypes.size() && kNomsTypes[i] != AValeur) ++i;
      if (i == kNomsTypes.size()) Erreur("type inconnu");
      AFiche.TypeCourant = static_cast<TKvTypeEditeur>(i);
    } else if (ANom == "Titre") {
      AFiche.Titre = Chaine(AValeur);
    } else if (ANom == "TexteRiche") {
      AFiche.TexteRiche = Chaine(AValeur);
    } else if (ANom == "Header.LargeurPage") {
      AFiche.Header.LargeurPage = Entier(AValeur);
    } else if (ANom == "Header.HauteurPage") {
      AFiche.Header.HauteurPage = Entier(AValeur);
    } else if (ANom == "LargeurEditeur") {
      AFiche.LargeurEditeur = Entier(AValeur);
    } else if (ANom == "HauteurEditeur") {
      AFiche.HauteurEditeur = Entier(AValeur);
    } else {
      const size_t point = ANom.find('.');
      size_t i = 0;
      while (point != std::string_view::npos && i < kNomsPossibilites.size() &&
             kNomsPossibilites[i] != ANom.substr(0, point))
        ++i;
      if (point == std::string_view::npos || i == kNomsPossibilites.size()) Erreur("propriété inconnue");
      const std::string_view champ = ANom.substr(point + 1);
      if (champ == "Possible")
        AFiche.Possibilites[i].Possible = Booleen(AValeur);
      else if (champ == "Boutons")
        AFiche.Possibilites[i].Boutons = Boutons(AValeur);
      else
        Erreur("propriété inconnue");
    }
  }

  std::string_view FTexte;
  std::vector<std::string_view> FLignes;
  size_t FLigne = 0;
};

// The text form of a string: printable ASCII quoted (quotes doubled), other characters as #<code>, pieces of at most
// 64 characters joined by " +" and a new line (one line when AIndentation is empty).
std::string EcrireChaine(std::string_view ATexte, std::string_view AIndentation) {
  if (ATexte.empty()) return "''";
  std::string resultat;
  size_t longueurPiece = 0;
  bool ouverte = false;
  size_t i = 0;
  while (i < ATexte.size()) {
    if (longueurPiece >= 64 && !AIndentation.empty()) {
      if (ouverte) resultat += '\'';
      ouverte = false;
      resultat += " +\r\n";
      resultat += AIndentation;
      longueurPiece = 0;
    }
    const uint32_t code = LireCodeUtf8(ATexte, i);
    if (code >= 0x20 && code < 0x7F) {
      if (!ouverte) resultat += '\'';
      ouverte = true;
      resultat += static_cast<char>(code);
      if (code == '\'') resultat += '\'';
    } else {
      if (ouverte) resultat += '\'';
      ouverte = false;
      resultat += '#';
      resultat += std::to_string(code);
    }
    ++longueurPiece;
  }
  if (ouverte) resultat += '\'';
  return resultat;
}

}  // namespace

std::array<TPossibiliteEditeur, kNombreTypesEditeur> PossibilitesEditeurParDefaut() {
  using enum TKvBDBouton;
  return {TPossibiliteEditeur{false, {}}, TPossibiliteEditeur{false, {KvBFermer}},
          TPossibiliteEditeur{false, {KvBFermer}}, TPossibiliteEditeur{false, {KvBCancel, KvBOK}},
          TPossibiliteEditeur{true, {KvBFermer}}};
}

TFicheAideTexte LireFicheAideTexte(std::string_view ATexte) { return TLecteur(ATexte).Lire(); }

std::string EcrireFicheAideTexte(const TFicheAideTexte& AFiche, std::string_view ANom) {
  std::string t = "object ";
  t += ANom;
  t += ": TKvTraductionEditeur\r\n";
  const auto ligne = [&t](std::string_view nom, const std::string& valeur) {
    t += "  ";
    t += nom;
    t += " = ";
    t += valeur;
    t += "\r\n";
  };
  ligne("TypeCourant", std::string(kNomsTypes[static_cast<size_t>(AFiche.TypeCourant)]));
  // The title on one line: its decoding from the text reads that line only.
  ligne("Titre", EcrireChaine(AFiche.Titre, ""));
  ligne("Header.LargeurPage", std::to_string(AFiche.Header.LargeurPage));
  ligne("Header.HauteurPage", std::to_string(AFiche.Header.HauteurPage));
  ligne("LargeurEditeur", std::to_string(AFiche.LargeurEditeur));
  ligne("HauteurEditeur", std::to_string(AFiche.HauteurEditeur));
  for (size_t i = 0; i < kNombreTypesEditeur; ++i) {
    const std::string nom(kNomsPossibilites[i]);
    ligne(nom + ".Possible", AFiche.Possibilites[i].Possible ? "True" : "False");
    std::string boutons = "[";
    for (size_t b = 1; b < kNomsBoutons.size(); ++b)
      if (AFiche.Possibilites[i].Boutons.Contient(static_cast<TKvBDBouton>(b))) {
        if (boutons.size() > 1) boutons += ", ";
        boutons += kNomsBoutons[b];
      }
    ligne(nom + ".Boutons", boutons + "]");
  }
  t += "  TexteRiche = \r\n    ";
  t += EcrireChaine(AFiche.TexteRiche, "    ");
  t += "\r\nend\r\n";
  return t;
}

std::string DecoderTitreAide(std::string_view ATexte) {
  constexpr std::string_view kMarque = "\r\n  Titre = '";
  const size_t debut = ATexte.find(kMarque);
  if (debut == std::string_view::npos) return {};
  size_t i = debut + kMarque.size();
  if (i < ATexte.size() && ATexte[i] == ' ') ++i;
  std::string titre;
  bool modeCode = false;
  uint32_t code = 0;
  for (; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (!modeCode) {
      if (c != '\'') {
        titre += c;
        continue;
      }
      if (i + 1 >= ATexte.size()) return {};
      const char suivant = ATexte[++i];
      if (suivant == '#') {
        modeCode = true;
        code = 0;
      } else if (suivant == '\r') {
        return titre;
      } else {
        return {};
      }
    } else if (c >= '0' && c <= '9') {
      code = code * 10 + static_cast<uint32_t>(c - '0');
      if (code > 0x10FFFF) return {};
    } else if (c == '#' || c == '\'' || c == '\r') {
      if (!AjouterUtf8(titre, code)) return {};
      code = 0;
      if (c == '\'') modeCode = false;
      if (c == '\r') return titre;
    } else {
      return {};
    }
  }
  return {};
}

bool NomFichierRTFValide(std::string_view ANom) {
  if (ANom.empty() || ANom == "." || ANom.find("..") != std::string_view::npos) return false;
  for (const char c : ANom)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

bool LienWebAutorise(std::string_view ACible) {
  const auto commencePar = [ACible](std::string_view prefixe) {
    if (ACible.size() < prefixe.size()) return false;
    for (size_t i = 0; i < prefixe.size(); ++i) {
      char c = ACible[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefixe[i]) return false;
    }
    return true;
  };
  return commencePar("http://") || commencePar("https://");
}

}  // namespace korvo
