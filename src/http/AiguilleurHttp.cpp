#include "http/AiguilleurHttp.h"

#include <vector>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int ValeurHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool AEchapper(unsigned char c, bool pourcent) {
  if (c <= 0x20 || c >= 0x7F) return true;
  switch (c) {
    case '"':
    case '#':
    case '<':
    case '>':
    case '?':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
      return true;
    case '%':
      return pourcent;
    default:
      return false;
  }
}

// Length of the UTF-8 sequence starting at octets[i], 0 when the bytes there are not one.
size_t LongueurUtf8(const std::vector<uint8_t>& octets, size_t i) {
  const uint8_t c = octets[i];
  size_t longueur;
  uint32_t point;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    longueur = 2;
    point = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    longueur = 3;
    point = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    longueur = 4;
    point = c & 0x07;
  } else {
    return 0;
  }
  if (i + longueur > octets.size()) return 0;
  for (size_t k = 1; k < longueur; ++k) {
    if ((octets[i + k] & 0xC0) != 0x80) return 0;
    point = (point << 6) | (octets[i + k] & 0x3F);
  }
  if ((longueur == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
      (longueur == 4 && (point < 0x10000 || point > 0x10FFFF)))
    return 0;
  return longueur;
}

}  // namespace

std::string EncoderUrl(std::string_view aTexte, uint32_t aDrapeaux) {
  const bool pourcent = (aDrapeaux & URL_ESCAPE_PERCENT) != 0;
  std::string resultat;
  resultat.reserve(aTexte.size());
  for (const char c : aTexte) {
    const auto octet = static_cast<unsigned char>(c);
    if (AEchapper(octet, pourcent)) {
      resultat += '%';
      resultat += kHex[octet >> 4];
      resultat += kHex[octet & 0x0F];
    } else {
      resultat += c;
    }
  }
  return resultat;
}

std::string DecoderUrl(std::string_view aTexte, uint32_t /*aDrapeaux*/) {
  std::string resultat;
  resultat.reserve(aTexte.size());
  size_t i = 0;
  while (i < aTexte.size()) {
    if (aTexte[i] != '%' || i + 2 >= aTexte.size() || ValeurHex(aTexte[i + 1]) < 0 || ValeurHex(aTexte[i + 2]) < 0) {
      resultat += aTexte[i++];
      continue;
    }
    // A run of %XX sequences: the bytes that form UTF-8 characters are decoded, the others kept as written.
    const size_t debut = i;
    std::vector<uint8_t> octets;
    while (i + 2 < aTexte.size() && aTexte[i] == '%' && ValeurHex(aTexte[i + 1]) >= 0 &&
           ValeurHex(aTexte[i + 2]) >= 0) {
      octets.push_back(static_cast<uint8_t>(ValeurHex(aTexte[i + 1]) * 16 + ValeurHex(aTexte[i + 2])));
      i += 3;
    }
    for (size_t k = 0; k < octets.size();) {
      const size_t longueur = LongueurUtf8(octets, k);
      if (longueur == 0) {
        resultat.append(aTexte.substr(debut + 3 * k, 3));
        ++k;
      } else {
        resultat.append(reinterpret_cast<const char*>(octets.data() + k), longueur);
        k += longueur;
      }
    }
  }
  return resultat;
}

std::string UrlDecoderFormulaire(std::string_view aTexte) {
  std::string texte(aTexte);
  for (char& c : texte)
    if (c == '+') c = ' ';
  return UrlDecoder(texte);
}

void ExtraireParametreUrl(std::string_view aNom, std::string& aRequete, bool aDecoder, std::string& aValeur) {
  aValeur.clear();
  std::string cle = "?" + std::string(aNom) + "=";
  size_t position = aRequete.find(cle);
  if (position == std::string::npos) {
    cle[0] = '&';
    position = aRequete.find(cle);
  }
  if (position == std::string::npos) return;
  const size_t debutValeur = position + cle.size();
  const size_t suivant = aRequete.find('&', debutValeur);
  aValeur = aRequete.substr(debutValeur, suivant == std::string::npos ? std::string::npos : suivant - debutValeur);
  if (suivant != std::string::npos)
    aRequete.erase(position + 1, suivant + 1 - (position + 1));
  else
    aRequete.erase(position);
  if (aDecoder) aValeur = UrlDecoderFormulaire(aValeur);
}

}  // namespace korvo

namespace korvo {

bool TAiguilleurHttp::TListeAiguillageTraitementRequeteHttp::Indice(const TTraitementRequeteHttp* aTraitement,
                                                                    int& aIndice) const {
  for (aIndice = 0; aIndice < Nombre(); ++aIndice)
    if (FElements[aIndice]->TraitementRequeteHttp() == aTraitement) return true;
  aIndice = -1;
  return false;
}

TLienUrlTraitementRequeteHttp* TAiguilleurHttp::TListeLiensUrlTraitementRequeteHttp::Lien(int aIndice) const {
  return static_cast<TLienUrlTraitementRequeteHttp*>(FElements[aIndice].get());
}

bool TAiguilleurHttp::TListeLiensUrlTraitementRequeteHttp::Indice(const std::string& aUrl, int& aIndice) const {
  const std::string url = TLienUrlTraitementRequeteHttp::TransformerUrl(aUrl);
  int bas = -1;
  int haut = Nombre();
  while (bas < haut - 1) {
    const int milieu = bas + (haut - bas) / 2;
    const int32_t comparaison = ComparerChaines(url, Lien(milieu)->Url(), NORM_IGNORECASE);
    if (comparaison == 0) {
      aIndice = milieu;
      return true;
    }
    if (comparaison < 0)
      haut = milieu;
    else
      bas = milieu;
  }
  aIndice = bas;
  return false;
}

bool TAiguilleurHttp::TListeLiensUrlTraitementRequeteHttp::Ajouter(
    std::unique_ptr<TAiguillageTraitementRequeteHttp> aAiguillage) {
  if (!aAiguillage || !aAiguillage->Est<TLienUrlTraitementRequeteHttp>()) return false;
  const auto* lien = static_cast<TLienUrlTraitementRequeteHttp*>(aAiguillage.get());
  int indice;
  if (Indice(lien->Url(), indice)) return false;
  FElements.insert(FElements.begin() + (indice + 1), std::move(aAiguillage));
  return true;
}

TFiltreTraitementRequeteHttp* TAiguilleurHttp::TListeFiltresTraitementRequeteHttp::Filtre(int aIndice) const {
  return static_cast<TFiltreTraitementRequeteHttp*>(FElements[aIndice].get());
}

bool TAiguilleurHttp::TListeFiltresTraitementRequeteHttp::Indice(const std::string& aUrl, int& aIndice) const {
  for (aIndice = 0; aIndice < Nombre(); ++aIndice)
    if (Filtre(aIndice)->EstConcernePar(aUrl)) return true;
  aIndice = -1;
  return false;
}

bool TAiguilleurHttp::TListeFiltresTraitementRequeteHttp::Ajouter(
    std::unique_ptr<TAiguillageTraitementRequeteHttp> aAiguillage) {
  if (!aAiguillage || !aAiguillage->Est<TFiltreTraitementRequeteHttp>()) return false;
  FElements.push_back(std::move(aAiguillage));
  return true;
}

TAiguilleurHttp::TAiguilleurHttp(std::unique_ptr<TObjet> aObjet) : FObjet(std::move(aObjet)) {}

TAiguilleurHttp::~TAiguilleurHttp() = default;

bool TAiguilleurHttp::AjouterAiguillage(std::unique_ptr<TAiguillageTraitementRequeteHttp> aAiguillage) {
  if (!aAiguillage || aAiguillage->GenreRequete() >= kNombreGenresRequeteHttp) return false;
  const TypeGenreRequeteHttp genre = aAiguillage->GenreRequete();
  if (aAiguillage->Est<TLienUrlTraitementRequeteHttp>()) return FLiens[genre].Ajouter(std::move(aAiguillage));
  return FFiltres[genre].Ajouter(std::move(aAiguillage));
}

bool TAiguilleurHttp::AjouterLien(TypeGenreRequeteHttp aGenreRequete, std::string_view aUrl,
                                  std::unique_ptr<TTraitementRequeteHttp> aTraitement) {
  return AjouterAiguillage(
      std::make_unique<TLienUrlTraitementRequeteHttp>(aGenreRequete, aUrl, std::move(aTraitement)));
}

bool TAiguilleurHttp::AjouterFiltre(std::unique_ptr<TFiltreTraitementRequeteHttp> aFiltre,
                                    std::unique_ptr<TTraitementRequeteHttp> aTraitement) {
  if (!aFiltre) return false;
  aFiltre->SetTraitementRequeteHttp(std::move(aTraitement));
  return AjouterAiguillage(std::move(aFiltre));
}

bool TAiguilleurHttp::TrouverTraitement(TypeGenreRequeteHttp aGenre, const std::string& aUrl,
                                        TTraitementRequeteHttp*& aTraitement) {
  aTraitement = nullptr;
  if (aGenre >= kNombreGenresRequeteHttp) return false;
  int indice;
  if (FLiens[aGenre].Indice(UrlDecoder(aUrl), indice)) {
    aTraitement = FLiens[aGenre].Element(indice)->TraitementRequeteHttp();
    return true;
  }
  if (FFiltres[aGenre].Indice(aUrl, indice)) {
    aTraitement = FFiltres[aGenre].Element(indice)->TraitementRequeteHttp();
    return true;
  }
  aTraitement = FParDefaut[aGenre].Traitement;
  return aTraitement != nullptr;
}

TTraitementRequeteHttp* TAiguilleurHttp::GetTraitementParDefaut(TypeGenreRequeteHttp aGenre) const {
  return aGenre < kNombreGenresRequeteHttp ? FParDefaut[aGenre].Traitement : nullptr;
}

std::unique_ptr<TTraitementRequeteHttp> TAiguilleurHttp::SetTraitementParDefaut(
    TypeGenreRequeteHttp aGenre, std::unique_ptr<TTraitementRequeteHttp> aTraitement) {
  if (aGenre >= kNombreGenresRequeteHttp) return aTraitement;
  TTraitementParDefaut& defaut = FParDefaut[aGenre];
  std::unique_ptr<TTraitementRequeteHttp> precedent = std::move(defaut.Possede);
  defaut.Traitement = aTraitement.get();
  defaut.Possede = std::move(aTraitement);
  return precedent;
}

std::unique_ptr<TTraitementRequeteHttp> TAiguilleurHttp::SetTraitementParDefautNonPossede(
    TypeGenreRequeteHttp aGenre, TTraitementRequeteHttp* aTraitement) {
  if (aGenre >= kNombreGenresRequeteHttp) return nullptr;
  TTraitementParDefaut& defaut = FParDefaut[aGenre];
  std::unique_ptr<TTraitementRequeteHttp> precedent = std::move(defaut.Possede);
  defaut.Traitement = aTraitement;
  return precedent;
}

}  // namespace korvo
