// The skeleton of a base file (its headers and sections, each cut into blocks with a fingerprint) and its builder,
// the block cutter, and the streams built on them: a client's fingerprints, the minimal stream that carries only
// the blocks a client lacks, and the full stream of a base.
//
// Delta layouts (little-endian):
//   fingerprints  u32 fingerprint size, u32 element count, per element: u8 genre, string name, i64 size,
//                 u32 block count, the fingerprints
//   minimal       u32 version (1), u32 block size, string file name, u32 element count, per element: u8 genre,
//                 string name, i64 size, per block u8 0 + u32 k (the client's block k of the element of the same
//                 genre and name) or u8 1 + the block's bytes; then i64 size + the file bytes past the skeleton
//                 (the commands appended since it was built); then the SHA-256 of the whole image
//   full          (sized UTF-8 formatter) string file name, then the image as a sized block
// Strings are a u32 byte count and UTF-8 bytes. Everything here runs on the calling thread and holds no shared
// state: safe from any thread on objects that thread owns.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(SqueletteNetFichier, TaillesEmpreintesDifferentes, "Tailles empreintes client et serveur différentes");
KORVO_RS(SqueletteNetFichier, FluxMinimalRefuse, "Flux minimal refusé : %s");

enum TypeGenreElementSquelette : uint8_t {
  GES_EnteteNetFichier,
  GES_EnteteNetBase,
  GES_ParametresBase,
  GES_NetDonnee,
  GES_Commandes
};
inline constexpr uint8_t kNombreGenresElementsSquelette = 5;
// A set of genres, one bit each; the empty set means every genre.
using TypeGenresElementsSquelette = uint8_t;
constexpr TypeGenresElementsSquelette GenreSquelette(TypeGenreElementSquelette genre) {
  return static_cast<TypeGenresElementsSquelette>(1u << genre);
}

inline constexpr int32_t kTailleBlocStandard = 0x8000;
inline constexpr int32_t kTailleEmpreinteBloc = 16;
using TypeEmpreinteBloc = std::array<uint8_t, kTailleEmpreinteBloc>;

// Cuts raw bytes into blocks and fingerprints each one.
class IDecoupeurDonneesBrutes : public virtual IInterface {
  KORVO_INTERFACE(IDecoupeurDonneesBrutes, "{6E2B9C41-7A3D-4F18-B5C2-1D8E4A6F0B93}")
 public:
  virtual int32_t TailleBloc() = 0;
  // The bytes of each fingerprint.
  virtual int32_t TailleEmpreinte() = 0;
  // Appends the fingerprints of the bytes' blocks (the last one may be short).
  virtual void Empreintes(const uint8_t* octets, int64_t taille, std::vector<TypeEmpreinteBloc>& empreintes) = 0;

 protected:
  ~IDecoupeurDonneesBrutes() = default;
};

// Blocks of a fixed size (0x8000 bytes for base streams); fingerprint = the first 16 bytes of the block's SHA-256.
class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes {
  KORVO_CLASSE(TDecoupeurDonneesBrutesStandard, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IDecoupeurDonneesBrutes)
 public:
  explicit TDecoupeurDonneesBrutesStandard(int32_t tailleBloc = kTailleBlocStandard, bool libererAZero = true);
  int32_t TailleBloc() override { return FTailleBloc; }
  int32_t TailleEmpreinte() override { return kTailleEmpreinteBloc; }
  void Empreintes(const uint8_t* octets, int64_t taille, std::vector<TypeEmpreinteBloc>& empreintes) override;

 private:
  int32_t FTailleBloc;
};

// One element of a skeleton: its bytes [Debut, Debut + Taille) in the file, of which the first TailleEntete are
// its keyword, name and size.
struct TElementSquelette {
  TypeGenreElementSquelette Genre = GES_NetDonnee;
  std::string Nom;
  int64_t Debut = 0;
  int64_t Taille = 0;
  int64_t TailleEntete = 0;
  std::vector<TypeEmpreinteBloc> Empreintes;
};

// The skeleton of a base file, in file order: the file header, the base header (when the format has one), the
// "PARAM" section, one element per "DATA" section, and one element "CMD" for all the whole commands that follow.
class TSqueletteNetFichier {
 public:
  int32_t FTailleEmpreinte = kTailleEmpreinteBloc;
  int32_t FTailleBloc = kTailleBlocStandard;
  std::vector<TElementSquelette> Elements;

  // The end of the last element (0 when empty).
  int64_t Fin() const;
  int64_t NombreElements(TypeGenreElementSquelette genre) const;
  const TElementSquelette* Chercher(TypeGenreElementSquelette genre, std::string_view nom) const;
};

// Fills a skeleton from the sections a formatter walks; the bodies are skipped by the caller.
class TConstructeurSquelette {
 public:
  TConstructeurSquelette(TSqueletteNetFichier& squelette, IDecoupeurDonneesBrutes* decoupeur, TStream& source);

  void GererEnteteFichier(int64_t tailleEnteteFichier, bool avecEnteteBase, int64_t tailleEnteteBase);
  void GererParametresBase(int64_t taille, int64_t tailleEntete, int64_t debut);
  void GererNetDonnee(std::string_view nom, int64_t taille, int64_t tailleEntete, int64_t debut);
  // One whole command section or transaction record; consecutive ones make one element.
  void GererCommande(int64_t debut, int64_t taille);
  // The start of the next keyword.
  void SetPositionSignature(int64_t position) { FPositionSignature = position; }
  int64_t PositionSignature() const { return FPositionSignature; }
  // Fingerprints every element (reads the source; its position is restored).
  void Terminer();

 private:
  void Ajouter(TypeGenreElementSquelette genre, std::string_view nom, int64_t debut, int64_t taille,
               int64_t tailleEntete);
  TSqueletteNetFichier& FSquelette;
  TRef<IDecoupeurDonneesBrutes> FDecoupeur;
  TStream& FSource;
  int64_t FPositionSignature = 0;
};

// A client's fingerprints of one element.
struct TypeEmpreintesElement {
  TypeGenreElementSquelette Genre = GES_NetDonnee;
  std::string Nom;
  int64_t Taille = 0;
  std::vector<TypeEmpreinteBloc> Empreintes;
};
using TListeEmpreintes = std::vector<TypeEmpreintesElement>;

class TUtilitairesSqueletteNetFichier {
 public:
  static constexpr uint32_t kVersionFluxMinimal = 1;
  // The largest image a minimal stream may rebuild (the transfer limit).
  static constexpr int64_t kTailleMaxImage = int64_t{1} << 31;

  // The skeleton of a base image in the current format (nil when the bytes are not one).
  static std::unique_ptr<TSqueletteNetFichier> SqueletteDImage(TStream& image, IDecoupeurDonneesBrutes* decoupeur);
  // The fingerprints a client sends for its copy.
  static std::vector<uint8_t> SerialiserEmpreintes(const TSqueletteNetFichier& squelette);
  // Reads a client's fingerprints; on any error (short, bounds, sizes) the list is empty.
  static void DeserialiserEmpreintes(const uint8_t* octets, size_t taille, int32_t& tailleEmpreinte,
                                     TListeEmpreintes& liste) noexcept;
  // Writes into `cible` the minimal stream of the image (`tailleImage` bytes of `image`, described by the skeleton
  // up to its end) for a client holding the blocks of `client`; false on failure (`cible` then holds garbage).
  static bool FabriquerFluxMinimal(const TSqueletteNetFichier& squelette, TStream& image, int64_t tailleImage,
                                   std::string_view nomFichier, const TListeEmpreintes& client,
                                   TMemoryStream& cible) noexcept;
  // The client's side: rebuilds into `image` the server's image from the minimal stream and the client's copy
  // (`copie`, whose skeleton is `squeletteCopie`); false, with the reason, when the stream names a block the copy
  // does not hold, is malformed, or when the SHA-256 of the rebuilt image differs: the full stream is then asked.
  static bool EcrireDepuisSquelette(const uint8_t* fluxMinimal, size_t tailleFlux,
                                    const TSqueletteNetFichier& squeletteCopie, const uint8_t* copie,
                                    size_t tailleCopie, std::vector<uint8_t>& image, std::string& nomFichier,
                                    std::string& raison, int64_t tailleMax = kTailleMaxImage) noexcept;
  // The same from the bytes of the copy alone (its skeleton built here).
  static bool EcrireDepuisSquelette(const uint8_t* fluxMinimal, size_t tailleFlux, const std::vector<uint8_t>& copie,
                                    std::vector<uint8_t>& image, std::string& nomFichier, std::string& raison,
                                    int64_t tailleMax = kTailleMaxImage) noexcept;
  // The full stream: the file name then the image (`tailleImage` bytes of `image` from its start).
  static void EcrireFluxComplet(std::string_view nomFichier, const uint8_t* image, int64_t tailleImage, TStream& cible);
  // False when the stream is not a full stream. With `lus`, bytes may follow the full stream: `lus` then tells where
  // it ends.
  static bool LireFluxComplet(const uint8_t* flux, size_t taille, std::string& nomFichier, std::vector<uint8_t>& image,
                              size_t* lus = nullptr) noexcept;
};

}  // namespace korvo
