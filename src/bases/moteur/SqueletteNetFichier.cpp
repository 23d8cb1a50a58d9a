#include "bases/moteur/SqueletteNetFichier.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "bases/moteur/I_NetFormatterMonoFichier.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

namespace {

const EVP_MD* Sha256() {
  static const EVP_MD* md = EVP_sha256();
  return md;
}

// Incremental SHA-256.
class THachageSha256 {
 public:
  THachageSha256() : FContexte(EVP_MD_CTX_new()) {
    if (!FContexte || EVP_DigestInit_ex(FContexte, Sha256(), nullptr) != 1) throw std::bad_alloc();
  }
  ~THachageSha256() { EVP_MD_CTX_free(FContexte); }
  THachageSha256(const THachageSha256&) = delete;
  THachageSha256& operator=(const THachageSha256&) = delete;
  void Ajouter(const uint8_t* octets, size_t taille) {
    if (taille) EVP_DigestUpdate(FContexte, octets, taille);
  }
  TypeEmpreinteSha256 Terminer() {
    TypeEmpreinteSha256 empreinte{};
    unsigned int taille = 0;
    EVP_DigestFinal_ex(FContexte, empreinte.data(), &taille);
    return empreinte;
  }

 private:
  EVP_MD_CTX* FContexte;
};

// The bytes [position, position + taille) of a stream: in place for a memory stream, else read into `tampon`
// (nil when the stream is shorter).
const uint8_t* OctetsFlux(TStream& flux, int64_t position, int64_t taille, std::vector<uint8_t>& tampon) {
  if (position < 0 || taille < 0 || position > flux.GetSize() || taille > flux.GetSize() - position) return nullptr;
  if (TMemoryStream* memoire = flux.CommeMemoire()) return memoire->Memory() + position;
  tampon.resize(static_cast<size_t>(taille));
  flux.SetPosition(position);
  if (taille > 0 && flux.Read(tampon.data(), taille) != taille) return nullptr;
  return tampon.data();
}

int64_t NombreBlocs(int64_t taille, int64_t bloc) { return (taille + bloc - 1) / bloc; }

// Little-endian writer over a memory stream.
class TEcrivain {
 public:
  explicit TEcrivain(TMemoryStream& flux) : FFlux(flux) {}
  void Octets(const void* octets, size_t taille) {
    if (taille) FFlux.WriteBuffer(octets, static_cast<int64_t>(taille));
  }
  void U8(uint8_t v) { Octets(&v, 1); }
  void U32(uint32_t v) {
    uint8_t o[4];
    for (int i = 0; i < 4; ++i) o[i] = static_cast<uint8_t>(v >> (8 * i));
    Octets(o, 4);
  }
  void I64(int64_t v) {
    uint8_t o[8];
    for (int i = 0; i < 8; ++i) o[i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
    Octets(o, 8);
  }
  void Chaine(std::string_view texte) {
    U32(static_cast<uint32_t>(texte.size()));
    Octets(texte.data(), texte.size());
  }

 private:
  TMemoryStream& FFlux;
};

// Bounds-checked little-endian reader; every read answers false past the end.
class TLecteur {
 public:
  TLecteur(const uint8_t* octets, size_t taille) : FOctets(octets), FTaille(taille) {}
  size_t Restant() const { return FTaille - FPosition; }
  bool Octets(const uint8_t*& octets, size_t taille) {
    if (taille > Restant()) return false;
    octets = FOctets + FPosition;
    FPosition += taille;
    return true;
  }
  bool U8(uint8_t& v) {
    const uint8_t* o;
    if (!Octets(o, 1)) return false;
    v = o[0];
    return true;
  }
  bool U32(uint32_t& v) {
    const uint8_t* o;
    if (!Octets(o, 4)) return false;
    v = static_cast<uint32_t>(o[0]) | static_cast<uint32_t>(o[1]) << 8 | static_cast<uint32_t>(o[2]) << 16 |
        static_cast<uint32_t>(o[3]) << 24;
    return true;
  }
  bool I64(int64_t& v) {
    const uint8_t* o;
    if (!Octets(o, 8)) return false;
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = u << 8 | o[i];
    v = static_cast<int64_t>(u);
    return true;
  }
  bool Chaine(std::string& texte) {
    uint32_t n;
    const uint8_t* o;
    if (!U32(n) || !Octets(o, n)) return false;
    texte.assign(reinterpret_cast<const char*>(o), n);
    return true;
  }

 private:
  const uint8_t* FOctets;
  size_t FTaille;
  size_t FPosition = 0;
};

struct THachageEmpreinte {
  size_t operator()(const TypeEmpreinteBloc& e) const {
    size_t h;
    std::memcpy(&h, e.data(), sizeof h);
    return h;
  }
};

constexpr uint8_t kBlocDuClient = 0;
constexpr uint8_t kBlocLitteral = 1;

}  // namespace

// ---- Cutter ----

TDecoupeurDonneesBrutesStandard::TDecoupeurDonneesBrutesStandard(int32_t tailleBloc, bool libererAZero)
    : TObjetInterfacable(libererAZero), FTailleBloc(tailleBloc > 0 ? tailleBloc : kTailleBlocStandard) {}

void TDecoupeurDonneesBrutesStandard::Empreintes(const uint8_t* octets, int64_t taille,
                                                 std::vector<TypeEmpreinteBloc>& empreintes) {
  EVP_MD_CTX* contexte = EVP_MD_CTX_new();
  if (!contexte) throw std::bad_alloc();
  empreintes.reserve(empreintes.size() + static_cast<size_t>(NombreBlocs(taille, FTailleBloc)));
  for (int64_t debut = 0; debut < taille; debut += FTailleBloc) {
    const size_t n = static_cast<size_t>(std::min<int64_t>(FTailleBloc, taille - debut));
    uint8_t complete[EVP_MAX_MD_SIZE];
    unsigned int longueur = 0;
    EVP_DigestInit_ex(contexte, Sha256(), nullptr);
    EVP_DigestUpdate(contexte, octets + debut, n);
    EVP_DigestFinal_ex(contexte, complete, &longueur);
    TypeEmpreinteBloc& e = empreintes.emplace_back();
    std::memcpy(e.data(), complete, e.size());
  }
  EVP_MD_CTX_free(contexte);
}

// ---- Skeleton ----

int64_t TSqueletteNetFichier::Fin() const {
  return Elements.empty() ? 0 : Elements.back().Debut + Elements.back().Taille;
}

int64_t TSqueletteNetFichier::NombreElements(TypeGenreElementSquelette genre) const {
  return std::count_if(Elements.begin(), Elements.end(),
                       [genre](const TElementSquelette& e) { return e.Genre == genre; });
}

const TElementSquelette* TSqueletteNetFichier::Chercher(TypeGenreElementSquelette genre, std::string_view nom) const {
  for (const TElementSquelette& e : Elements)
    if (e.Genre == genre && e.Nom == nom) return &e;
  return nullptr;
}

TConstructeurSquelette::TConstructeurSquelette(TSqueletteNetFichier& squelette, IDecoupeurDonneesBrutes* decoupeur,
                                               TStream& source)
    : FSquelette(squelette), FDecoupeur(decoupeur), FSource(source) {
  FSquelette.FTailleBloc = FDecoupeur->TailleBloc();
  FSquelette.FTailleEmpreinte = FDecoupeur->TailleEmpreinte();
}

void TConstructeurSquelette::Ajouter(TypeGenreElementSquelette genre, std::string_view nom, int64_t debut,
                                     int64_t taille, int64_t tailleEntete) {
  TElementSquelette& e = FSquelette.Elements.emplace_back();
  e.Genre = genre;
  e.Nom = std::string(nom);
  e.Debut = debut;
  e.Taille = taille;
  e.TailleEntete = tailleEntete;
}

void TConstructeurSquelette::GererEnteteFichier(int64_t tailleEnteteFichier, bool avecEnteteBase,
                                                int64_t tailleEnteteBase) {
  Ajouter(GES_EnteteNetFichier, "", 0, tailleEnteteFichier, 0);
  if (avecEnteteBase) Ajouter(GES_EnteteNetBase, "", tailleEnteteFichier, tailleEnteteBase, 0);
}

void TConstructeurSquelette::GererParametresBase(int64_t taille, int64_t tailleEntete, int64_t debut) {
  Ajouter(GES_ParametresBase, "PARAM", debut, tailleEntete + taille, tailleEntete);
}

void TConstructeurSquelette::GererNetDonnee(std::string_view nom, int64_t taille, int64_t tailleEntete, int64_t debut) {
  Ajouter(GES_NetDonnee, nom, debut, tailleEntete + taille, tailleEntete);
}

void TConstructeurSquelette::GererCommande(int64_t debut, int64_t taille) {
  if (!FSquelette.Elements.empty()) {
    TElementSquelette& dernier = FSquelette.Elements.back();
    if (dernier.Genre == GES_Commandes && dernier.Debut + dernier.Taille == debut) {
      dernier.Taille += taille;
      return;
    }
  }
  Ajouter(GES_Commandes, "CMD", debut, taille, 0);
}

void TConstructeurSquelette::Terminer() {
  const int64_t position = FSource.GetPosition();
  std::vector<uint8_t> tampon;
  for (TElementSquelette& e : FSquelette.Elements) {
    e.Empreintes.clear();
    // In slices of whole blocks, so that a file stream is never read whole.
    const int64_t tranche = int64_t{FSquelette.FTailleBloc} * 64;
    for (int64_t fait = 0; fait < e.Taille; fait += tranche) {
      const int64_t n = std::min(tranche, e.Taille - fait);
      const uint8_t* octets = OctetsFlux(FSource, e.Debut + fait, n, tampon);
      if (!octets) LeverErreurNet<EExceptionLectureStream>(LireChaine(CustomFormateur_RS_ErreurLectureFlux));
      FDecoupeur->Empreintes(octets, n, e.Empreintes);
    }
  }
  FSource.SetPosition(position);
}

// ---- Delta streams ----

std::unique_ptr<TSqueletteNetFichier> TUtilitairesSqueletteNetFichier::SqueletteDImage(
    TStream& image, IDecoupeurDonneesBrutes* decoupeur) {
  try {
    std::unique_ptr<TNetFormatter> formateur = ClasseSupFormatterZekMonoFichier()->Creer(&image, nullptr);
    auto* mono = dynamic_cast<INetFormatterMonoFichier*>(formateur.get());
    if (!mono) return nullptr;
    return mono->ConstruireSquelette(decoupeur);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::vector<uint8_t> TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(const TSqueletteNetFichier& squelette) {
  TMemoryStream flux;
  TEcrivain e(flux);
  e.U32(static_cast<uint32_t>(squelette.FTailleEmpreinte));
  e.U32(static_cast<uint32_t>(squelette.Elements.size()));
  for (const TElementSquelette& el : squelette.Elements) {
    e.U8(el.Genre);
    e.Chaine(el.Nom);
    e.I64(el.Taille);
    e.U32(static_cast<uint32_t>(el.Empreintes.size()));
    for (const TypeEmpreinteBloc& empreinte : el.Empreintes) e.Octets(empreinte.data(), empreinte.size());
  }
  return flux.Bytes();
}

void TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(const uint8_t* octets, size_t taille,
                                                             int32_t& tailleEmpreinte,
                                                             TListeEmpreintes& liste) noexcept {
  liste.clear();
  tailleEmpreinte = 0;
  try {
    TLecteur l(octets, taille);
    uint32_t tailleLue, nombre;
    if (!l.U32(tailleLue) || !l.U32(nombre) || tailleLue == 0 || tailleLue > EVP_MAX_MD_SIZE) return;
    tailleEmpreinte = static_cast<int32_t>(tailleLue);
    // Another size: the list cannot be compared; the caller sends the full stream.
    if (tailleLue != kTailleEmpreinteBloc) return;
    // Each element takes at least 17 bytes.
    if (nombre > l.Restant() / 17) return;
    TListeEmpreintes lue;
    lue.reserve(nombre);
    for (uint32_t i = 0; i < nombre; ++i) {
      TypeEmpreintesElement& el = lue.emplace_back();
      uint8_t genre;
      uint32_t blocs;
      if (!l.U8(genre) || genre >= kNombreGenresElementsSquelette || !l.Chaine(el.Nom) || !l.I64(el.Taille) ||
          el.Taille < 0 || !l.U32(blocs) || blocs > l.Restant() / kTailleEmpreinteBloc)
        return;
      el.Genre = static_cast<TypeGenreElementSquelette>(genre);
      el.Empreintes.resize(blocs);
      for (TypeEmpreinteBloc& e : el.Empreintes) {
        const uint8_t* o = nullptr;
        if (!l.Octets(o, e.size())) return;
        std::memcpy(e.data(), o, e.size());
      }
    }
    if (l.Restant() != 0) return;
    liste = std::move(lue);
  } catch (const std::exception&) {
    liste.clear();
  }
}

bool TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(const TSqueletteNetFichier& squelette, TStream& image,
                                                           int64_t tailleImage, std::string_view nomFichier,
                                                           const TListeEmpreintes& client,
                                                           TMemoryStream& cible) noexcept {
  try {
    const int64_t bloc = squelette.FTailleBloc;
    const int64_t fin = squelette.Fin();
    if (bloc <= 0 || tailleImage < fin || tailleImage > image.GetSize()) return false;
    const int64_t position = image.GetPosition();
    TEcrivain e(cible);
    e.U32(kVersionFluxMinimal);
    e.U32(static_cast<uint32_t>(bloc));
    e.Chaine(nomFichier);
    e.U32(static_cast<uint32_t>(squelette.Elements.size()));
    THachageSha256 hachage;
    std::vector<uint8_t> tampon;
    int64_t attendu = 0;
    for (const TElementSquelette& el : squelette.Elements) {
      if (el.Debut != attendu || el.Empreintes.size() != static_cast<size_t>(NombreBlocs(el.Taille, bloc)))
        return false;
      attendu += el.Taille;
      e.U8(el.Genre);
      e.Chaine(el.Nom);
      e.I64(el.Taille);
      // The client's blocks of the same element, by fingerprint (the first of equal ones).
      std::unordered_map<TypeEmpreinteBloc, std::pair<uint32_t, int64_t>, THachageEmpreinte> blocsClient;
      for (const TypeEmpreintesElement& c : client) {
        if (c.Genre != el.Genre || c.Nom != el.Nom) continue;
        for (size_t k = 0; k < c.Empreintes.size(); ++k)
          blocsClient.emplace(
              c.Empreintes[k],
              std::pair{static_cast<uint32_t>(k), std::min<int64_t>(bloc, c.Taille - static_cast<int64_t>(k) * bloc)});
        break;
      }
      for (size_t i = 0; i < el.Empreintes.size(); ++i) {
        const int64_t debut = static_cast<int64_t>(i) * bloc;
        const int64_t n = std::min(bloc, el.Taille - debut);
        const uint8_t* octets = OctetsFlux(image, el.Debut + debut, n, tampon);
        if (!octets) return false;
        hachage.Ajouter(octets, static_cast<size_t>(n));
        auto trouve = blocsClient.find(el.Empreintes[i]);
        if (trouve != blocsClient.end() && trouve->second.second == n) {
          e.U8(kBlocDuClient);
          e.U32(trouve->second.first);
        } else {
          e.U8(kBlocLitteral);
          e.Octets(octets, static_cast<size_t>(n));
        }
      }
    }
    // The commands appended since the skeleton was built.
    e.I64(tailleImage - fin);
    for (int64_t fait = fin; fait < tailleImage;) {
      const int64_t n = std::min<int64_t>(tailleImage - fait, int64_t{1} << 20);
      const uint8_t* octets = OctetsFlux(image, fait, n, tampon);
      if (!octets) return false;
      hachage.Ajouter(octets, static_cast<size_t>(n));
      e.Octets(octets, static_cast<size_t>(n));
      fait += n;
    }
    const TypeEmpreinteSha256 empreinte = hachage.Terminer();
    e.Octets(empreinte.data(), empreinte.size());
    image.SetPosition(position);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(const uint8_t* fluxMinimal, size_t tailleFlux,
                                                            const TSqueletteNetFichier& squeletteCopie,
                                                            const uint8_t* copie, size_t tailleCopie,
                                                            std::vector<uint8_t>& image, std::string& nomFichier,
                                                            std::string& raison, int64_t tailleMax) noexcept {
  image.clear();
  nomFichier.clear();
  auto refuser = [&](const char* motif) {
    raison = Format(SqueletteNetFichier_RS_FluxMinimalRefuse, {std::string(motif)});
    image.clear();
    return false;
  };
  try {
    TLecteur l(fluxMinimal, tailleFlux);
    uint32_t version, bloc, nombre;
    if (!l.U32(version) || version != kVersionFluxMinimal) return refuser("version inconnue");
    if (!l.U32(bloc) || bloc == 0 || static_cast<int32_t>(bloc) != squeletteCopie.FTailleBloc)
      return refuser("taille de bloc différente");
    if (!l.Chaine(nomFichier) || !l.U32(nombre)) return refuser("entête tronqué");
    for (uint32_t i = 0; i < nombre; ++i) {
      uint8_t genre;
      std::string nom;
      int64_t taille;
      if (!l.U8(genre) || genre >= kNombreGenresElementsSquelette || !l.Chaine(nom) || !l.I64(taille) || taille < 0)
        return refuser("élément illisible");
      if (taille > tailleMax - static_cast<int64_t>(image.size())) return refuser("image trop grande");
      const TElementSquelette* local = squeletteCopie.Chercher(static_cast<TypeGenreElementSquelette>(genre), nom);
      for (int64_t debut = 0; debut < taille; debut += bloc) {
        const int64_t n = std::min<int64_t>(bloc, taille - debut);
        uint8_t genreBloc;
        if (!l.U8(genreBloc)) return refuser("bloc tronqué");
        if (genreBloc == kBlocLitteral) {
          const uint8_t* octets;
          if (!l.Octets(octets, static_cast<size_t>(n))) return refuser("bloc tronqué");
          image.insert(image.end(), octets, octets + n);
        } else if (genreBloc == kBlocDuClient) {
          uint32_t k;
          if (!l.U32(k)) return refuser("bloc tronqué");
          const int64_t source = static_cast<int64_t>(k) * bloc;
          if (!local || source >= local->Taille || std::min<int64_t>(bloc, local->Taille - source) != n ||
              local->Debut + source + n > static_cast<int64_t>(tailleCopie))
            return refuser("bloc absent de la copie");
          const uint8_t* octets = copie + local->Debut + source;
          image.insert(image.end(), octets, octets + n);
        } else {
          return refuser("genre de bloc inconnu");
        }
      }
    }
    int64_t queue;
    const uint8_t* octets;
    if (!l.I64(queue) || queue < 0 || static_cast<uint64_t>(queue) > l.Restant() ||
        !l.Octets(octets, static_cast<size_t>(queue)))
      return refuser("commandes tronquées");
    if (queue > tailleMax - static_cast<int64_t>(image.size())) return refuser("image trop grande");
    image.insert(image.end(), octets, octets + queue);
    const uint8_t* attendue;
    if (!l.Octets(attendue, 32) || l.Restant() != 0) return refuser("empreinte finale absente");
    const TypeEmpreinteSha256 calculee = CalculerEmpreinteSha256(image.data(), image.size());
    TypeEmpreinteSha256 lue;
    std::memcpy(lue.data(), attendue, lue.size());
    if (!EmpreintesSha256Egales(calculee, lue)) return refuser("empreinte SHA-256 différente");
    raison.clear();
    return true;
  } catch (const std::exception& e) {
    return refuser(e.what());
  }
}

bool TUtilitairesSqueletteNetFichier::EcrireDepuisSquelette(const uint8_t* fluxMinimal, size_t tailleFlux,
                                                            const std::vector<uint8_t>& copie,
                                                            std::vector<uint8_t>& image, std::string& nomFichier,
                                                            std::string& raison, int64_t tailleMax) noexcept {
  try {
    TMemoryStream flux;
    if (!copie.empty()) flux.WriteBuffer(copie.data(), static_cast<int64_t>(copie.size()));
    flux.SetPosition(0);
    TRef<IDecoupeurDonneesBrutes> decoupeur(CreerRef<TDecoupeurDonneesBrutesStandard>());
    std::unique_ptr<TSqueletteNetFichier> squelette = SqueletteDImage(flux, decoupeur.get());
    // A copy that is not a base holds no block: only literal blocks can rebuild the image.
    TSqueletteNetFichier vide;
    return EcrireDepuisSquelette(fluxMinimal, tailleFlux, squelette ? *squelette : vide, copie.data(), copie.size(),
                                 image, nomFichier, raison, tailleMax);
  } catch (const std::exception& e) {
    raison = Format(SqueletteNetFichier_RS_FluxMinimalRefuse, {std::string(e.what())});
    return false;
  }
}

void TUtilitairesSqueletteNetFichier::EcrireFluxComplet(std::string_view nomFichier, const uint8_t* image,
                                                        int64_t tailleImage, TStream& cible) {
  if (tailleImage < 0 || tailleImage > INT32_MAX)
    LeverErreurNet<EExceptionEcritureFichier>(LireChaine(CustomFormateur_RS_ErreurEcritureFlux));
  TBinaryFormatterWithSize f(&TEncodage::UTF8(), false, &cible);
  f.SetAvecExceptions(true);
  const auto n = static_cast<int32_t>(tailleImage);
  if (f.EcrireString(nomFichier) == -1 || f.EcrireOctets(&n, 4) == -1 || (n > 0 && f.EcrireOctets(image, n) == -1))
    LeverErreurNet<EExceptionEcritureFichier>(LireChaine(CustomFormateur_RS_ErreurEcritureFlux));
}

bool TUtilitairesSqueletteNetFichier::LireFluxComplet(const uint8_t* flux, size_t taille, std::string& nomFichier,
                                                      std::vector<uint8_t>& image, size_t* lus) noexcept {
  image.clear();
  try {
    TLecteur l(flux, taille);
    uint32_t n;
    const uint8_t* octets;
    if (!l.Chaine(nomFichier) || !l.U32(n) || n > INT32_MAX || !l.Octets(octets, n) || (!lus && l.Restant() != 0))
      return false;
    image.assign(octets, octets + n);
    if (lus) *lus = taille - static_cast<size_t>(l.Restant());
    return true;
  } catch (const std::exception&) {
    image.clear();
    return false;
  }
}

}  // namespace korvo
