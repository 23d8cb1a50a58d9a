#include "CommunProduits/SMTP/ObjetMime.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

constexpr std::string_view kCrLf = "\r\n";
// Longest Q text of one encoded word: 75 characters less "=?utf-8?Q?" and "?=".
constexpr size_t kQMaximumParMot = 75 - 12;
// Longest header line, CR LF excluded.
constexpr size_t kLigneMaximum = 998;
// A longer run without blank is encoded, so that it can be split.
constexpr size_t kMotClairMaximum = 900;

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

bool EstControle(unsigned char c) { return (c < 32 && c != '\t') || c == 127; }

void VerifierLigne(std::string_view ligne) {
  if (ligne.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
    std::string visible(ligne);
    for (char& c : visible)
      if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    throw EArgumentException(Format(ObjetMime_RS_EnteteInvalide, {visible}));
  }
}

std::string SeparateurAleatoire() {
  std::array<unsigned char, 16> octets{};
  if (RAND_bytes(octets.data(), static_cast<int>(octets.size())) != 1) throw Exception("RAND_bytes");
  static constexpr char kHexa[] = "0123456789ABCDEF";
  std::string s = "----=_Partie_";
  for (unsigned char o : octets) {
    s += kHexa[o >> 4];
    s += kHexa[o & 15];
  }
  return s;
}

bool EstMultiPartie(std::string_view type) {
  constexpr std::string_view kPrefixe = "multipart/";
  if (type.size() < kPrefixe.size()) return false;
  for (size_t i = 0; i < kPrefixe.size(); ++i)
    if (static_cast<char>(std::tolower(static_cast<unsigned char>(type[i]))) != kPrefixe[i]) return false;
  return true;
}

std::string_view SansBlancs(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// The fold points of one header line: "; " from the left, skipping one whose ";" follows a blank (but at the
// first or second position); the rest continues on a new line that begins with a tab.
std::vector<std::string> Plier(std::string_view ligne) {
  std::vector<std::string> lignes;
  std::string reste(ligne);
  size_t depart = 0;
  for (;;) {
    size_t p = reste.find("; ", depart);
    if (p == std::string::npos) break;
    if (p >= 2 && EstBlanc(reste[p - 1])) {
      depart = p + 1;
      continue;
    }
    lignes.push_back(reste.substr(0, p + 1));
    reste = "\t" + reste.substr(p + 2);
    depart = 0;
  }
  lignes.push_back(std::move(reste));
  return lignes;
}

// Folds every physical line longer than kLigneMaximum at its last blank within the bound.
std::string PlierLignesLongues(std::string texte) {
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find(kCrLf, debut);
    if (fin == std::string::npos) fin = texte.size();
    if (fin - debut <= kLigneMaximum) {
      debut = fin + kCrLf.size();
      continue;
    }
    size_t coupure = std::string::npos;
    for (size_t i = debut + kLigneMaximum; i > debut; --i)
      if (EstBlanc(texte[i])) {
        coupure = i;
        break;
      }
    if (coupure == std::string::npos) {
      debut = fin + kCrLf.size();
      continue;
    }
    texte.insert(coupure, kCrLf);
    debut = coupure + kCrLf.size();
  }
  return texte;
}

// A run of marked tokens as encoded words of at most 75 characters, split between whole characters and joined
// by a fold.
void AjouterMotsEncodes(std::string& sortie, std::string_view texte) {
  std::string courant;
  bool premier = true;
  auto vider = [&] {
    if (!premier) sortie += "\r\n ";
    premier = false;
    sortie += "=?utf-8?Q?";
    sortie += courant;
    sortie += "?=";
    courant.clear();
  };
  for (size_t i = 0; i < texte.size();) {
    // One character: a byte and at most three continuation bytes.
    size_t n = 1;
    while (n < 4 && i + n < texte.size() && (static_cast<unsigned char>(texte[i + n]) & 0xC0) == 0x80) ++n;
    const std::string q = TObjetMime::EncoderMotQ(texte.substr(i, n));
    if (!courant.empty() && courant.size() + q.size() > kQMaximumParMot) vider();
    courant += q;
    i += n;
  }
  if (!courant.empty()) vider();
}

}  // namespace

TObjetMime::TObjetMime(std::string_view ATypeMedia, std::string_view ACodage, std::string_view ASeparateur) {
  std::string type(ATypeMedia);
  if (EstMultiPartie(ATypeMedia)) {
    FSeparateur = ASeparateur.empty() ? SeparateurAleatoire() : std::string(ASeparateur);
    type += "; boundary=\"" + FSeparateur + "\"";
  }
  AjouterEntete("Content-Type: " + type);
  if (!ACodage.empty()) AjouterEntete("Content-Transfer-Encoding: " + std::string(ACodage));
}

TObjetMime::~TObjetMime() = default;

void TObjetMime::AjouterEntete(std::string_view ALigne) {
  VerifierLigne(ALigne);
  FEntetes.emplace_back(ALigne);
}

TObjetMime* TObjetMime::AjouterSection(std::string_view ATypeMedia, std::string_view ACodage,
                                       std::string_view ASeparateur) {
  FSections.push_back(std::make_unique<TObjetMime>(ATypeMedia, ACodage, ASeparateur));
  return FSections.back().get();
}

std::string TObjetMime::EnChaine(const std::vector<std::string>& AEntetesSuplementaires, bool AConteneur) const {
  std::string r;
  r.reserve(TailleEstimee());
  Ecrire(r, AEntetesSuplementaires, AConteneur);
  return r;
}

size_t TObjetMime::TailleEstimee() const {
  size_t n = FContenu.size() + 256;
  for (const std::string& e : FEntetes) n += e.size() + 16;
  for (const auto& section : FSections) n += section->TailleEstimee() + FSeparateur.size() + 8;
  return n + 1024;
}

void TObjetMime::Ecrire(std::string& r, const std::vector<std::string>& AEntetesSuplementaires, bool AConteneur) const {
  if (FSections.size() == 1 && FReduireSiUneSeuleSection) {
    FSections.front()->Ecrire(r, AEntetesSuplementaires, AConteneur);
    return;
  }
  for (const std::string& e : AEntetesSuplementaires) VerifierLigne(e);
  std::vector<std::string_view> entetes;
  if (AConteneur) entetes.emplace_back("MIME-Version: 1.0");
  entetes.insert(entetes.end(), FEntetes.begin(), FEntetes.end());
  entetes.insert(entetes.end(), AEntetesSuplementaires.begin(), AEntetesSuplementaires.end());
  for (std::string_view entete : entetes)
    for (const std::string& ligne : Plier(entete)) {
      r += EncoderEntete(ligne);
      r += kCrLf;
    }
  if (!FSections.empty()) {
    if (AConteneur) {
      r += kCrLf;
      r += kPreambuleMultiPartie;
      r += kCrLf;
    }
    // The sections are plain nodes (AjouterSection makes them): written in place.
    for (const auto& section : FSections) {
      r += kCrLf;
      r += "--";
      r += FSeparateur;
      r += kCrLf;
      section->Ecrire(r, {}, false);
    }
    r += kCrLf;
    r += "--";
    r += FSeparateur;
    r += "--";
    r += kCrLf;
  } else {
    r += kCrLf;
    r += SansBlancs(FContenu);
    r += kCrLf;
  }
}

std::string TObjetMime::EncoderEnBase64(std::string_view AOctets) {
  constexpr size_t kOctetsParLigne = 57;  // 76 characters
  constexpr size_t kLignesParBloc = 64;
  const size_t lignes = (AOctets.size() + kOctetsParLigne - 1) / kOctetsParLigne;
  std::string r;
  r.reserve(lignes * (76 + 2));
  // Encoded a block of lines at a time, then appended with the line breaks.
  std::array<char, kLignesParBloc * 76 + 4> tampon{};
  for (size_t i = 0; i < AOctets.size(); i += kOctetsParLigne * kLignesParBloc) {
    const size_t n = std::min(kOctetsParLigne * kLignesParBloc, AOctets.size() - i);
    const auto encodes = static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(tampon.data()),
                                                             reinterpret_cast<const unsigned char*>(AOctets.data() + i),
                                                             static_cast<int>(n)));
    for (size_t k = 0; k < encodes; k += 76) {
      if (!r.empty()) r.append(kCrLf);
      r.append(tampon.data() + k, std::min<size_t>(76, encodes - k));
    }
  }
  return r;
}

std::string TObjetMime::EncoderEnBase64(TStream& AFlux) {
  // A stream in memory is read in place.
  if (TMemoryStream* memoire = AFlux.CommeMemoire())
    return EncoderEnBase64(std::string_view(reinterpret_cast<const char*>(std::as_const(*memoire).Memory()),
                                            static_cast<size_t>(memoire->GetSize())));
  AFlux.SetPosition(0);
  std::string octets;
  const int64_t taille = AFlux.GetSize();
  if (taille > 0) octets.reserve(static_cast<size_t>(taille));
  std::array<char, 57 * 1024> tampon{};
  for (;;) {
    const int64_t lus = AFlux.Read(tampon.data(), static_cast<int64_t>(tampon.size()));
    if (lus <= 0) break;
    octets.append(tampon.data(), static_cast<size_t>(lus));
  }
  return EncoderEnBase64(octets);
}

std::string TObjetMime::EncoderMotQ(std::string_view ATexte) {
  static constexpr char kHexa[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(ATexte.size() * 3);
  for (char c : ATexte) {
    const auto o = static_cast<unsigned char>(c);
    if ((o >= '0' && o <= '9') || (o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || o == '!' || o == '*' ||
        o == '+' || o == '-' || o == '/') {
      r += c;
    } else {
      r += '=';
      r += kHexa[o >> 4];
      r += kHexa[o & 15];
    }
  }
  return r;
}

std::string TObjetMime::EncoderEntete(std::string_view ALigne) {
  // Alternating runs of blanks and of other characters.
  std::vector<std::string_view> jetons;
  for (size_t i = 0; i < ALigne.size();) {
    const bool blanc = EstBlanc(ALigne[i]);
    size_t j = i + 1;
    while (j < ALigne.size() && EstBlanc(ALigne[j]) == blanc) ++j;
    jetons.push_back(ALigne.substr(i, j - i));
    i = j;
  }
  const size_t n = jetons.size();
  std::vector<char> marques(n, 0);
  std::vector<std::string> formesQ(n);
  bool aucune = true, guillemetMarque = false;
  for (size_t k = 0; k < n; ++k) {
    const std::string_view j = jetons[k];
    // Above ASCII or a control character; also a run too long to stay on one line, and a text that a reader would
    // take for an encoded word.
    const bool marque = j.size() > kMotClairMaximum || j.find("=?") != std::string_view::npos ||
                        std::any_of(j.begin(), j.end(), [](char c) {
                          const auto o = static_cast<unsigned char>(c);
                          return o > 127 || EstControle(o);
                        });
    marques[k] = marque;
    formesQ[k] = EncoderMotQ(j);
    if (marque) {
      aucune = false;
      if (j.find('"') != std::string_view::npos) guillemetMarque = true;
    }
  }
  if (aucune) return PlierLignesLongues(std::string(ALigne));
  if (guillemetMarque)
    for (size_t k = 0; k < n; ++k)
      if (jetons[k].find('"') != std::string_view::npos) marques[k] = 1;
  // Short gaps between two marked tokens join them.
  const std::vector<char> initiales = marques;
  size_t precedent = n;
  for (size_t k = 0; k < n; ++k) {
    if (!initiales[k]) continue;
    if (precedent != n && k > precedent + 1) {
      size_t surcout = 0;
      for (size_t m = precedent + 1; m < k; ++m) surcout += formesQ[m].size() - jetons[m].size();
      // A gap of blanks only is always joined: a reader drops the blanks between two encoded words.
      const bool blancsSeuls = k == precedent + 2 && EstBlanc(jetons[precedent + 1].front());
      if (surcout < 12 || blancsSeuls)
        for (size_t m = precedent + 1; m < k; ++m) marques[m] = 1;
    }
    precedent = k;
  }
  std::string r;
  r.reserve(ALigne.size() * 3);
  for (size_t k = 0; k < n;) {
    if (!marques[k]) {
      r += jetons[k];
      ++k;
      continue;
    }
    size_t fin = k;
    while (fin < n && marques[fin]) ++fin;
    const std::string_view suite =
        ALigne.substr(static_cast<size_t>(jetons[k].data() - ALigne.data()),
                      static_cast<size_t>(jetons[fin - 1].data() + jetons[fin - 1].size() - jetons[k].data()));
    AjouterMotsEncodes(r, suite);
    k = fin;
  }
  return PlierLignesLongues(std::move(r));
}

}  // namespace korvo
