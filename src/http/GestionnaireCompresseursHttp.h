// TGestionnaireCompresseursHttp: chooses how a reply body goes out from the codings the client accepts: compressed by
// a registered compressor, as it is, or not at all.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "http/I_CompresseurHttp.h"

namespace korvo {

class IConnexionHttp;

// Main thread only.
class TGestionnaireCompresseursHttp {
 public:
  // In registration order.
  void AjouterCompresseur(const TRef<ICompresseurHttp>& aCompresseur) { FCompresseurs.push_back(aCompresseur); }
  void Vider() {
    FCompresseurs.clear();
    FCache.clear();
    FOctetsCache = 0;
    FSortieHorsCache.clear();
  }
  // Off: no compression, but the same bodies are sent (identity and "*" plainly, an explicit coding alone not).
  bool Actif() const { return FActif; }
  void SetActif(bool aActif) { FActif = aActif; }

  // Always creates aStreamOut. True when it holds a body that can be sent (aCompresse: compressed, in the coding
  // aNomFormat); false when the client accepts nothing that can be produced (406).
  bool CompresserStream(TStream& aStreamIn, std::unique_ptr<TMemoryStream>& aStreamOut, IConnexionHttp& aConnexion,
                        std::string& aNomFormat, bool& aCompresse);
  // The same choice without touching the body: true with the compressor to use (null: the body as it is, an empty one
  // always) and its coding's name; false when the client accepts nothing that can be produced (406).
  bool ChoisirCompresseur(IConnexionHttp& aConnexion, bool aCorpsVide, TRef<ICompresseurHttp>& aCompresseur,
                          std::string& aNomFormat);
  // The body in the chosen compressor's coding.
  std::vector<uint8_t> Compresser(ICompresseurHttp& aCompresseur, std::vector<uint8_t> aDonnees);
  // The same from bytes held elsewhere, copied only when the cache does not hold them. The answer stays valid until
  // the next call on this manager.
  const std::vector<uint8_t>& Compresser(ICompresseurHttp& aCompresseur, std::span<const uint8_t> aDonnees);
  // The same from shared bytes that nobody changes (never copied): the cache keeps them and finds them again by
  // identity, without comparing their content. The answer stays valid until the next call on this manager.
  const std::vector<uint8_t>& Compresser(ICompresseurHttp& aCompresseur,
                                         const std::shared_ptr<const std::vector<uint8_t>>& aDonnees);

 private:
  // The bodies compressed last, by compressor and content: the console sends the same files over and over, and a
  // compressor gives the same bytes for the same body. Bounded in count and bytes; the least recently used goes.
  struct TEntreeCache {
    const ICompresseurHttp* Compresseur;
    std::vector<uint8_t> Entree;
    std::vector<uint8_t> Sortie;
    uint64_t Usage;
    // Shared bytes in place of Entree (which is then empty).
    std::shared_ptr<const std::vector<uint8_t>> Partagee;
    std::span<const uint8_t> Octets() const {
      return Partagee ? std::span<const uint8_t>(*Partagee) : std::span<const uint8_t>(Entree);
    }
  };
  // The entry of these bytes for this compressor, marked used; nullptr when none.
  TEntreeCache* TrouverEnCache(const ICompresseurHttp& aCompresseur, std::span<const uint8_t> aDonnees);
  // Adds an entry and drops the least recently used beyond the bounds; answers the new entry's output.
  const std::vector<uint8_t>& Ajouter(TEntreeCache aEntree);

  static constexpr size_t C_TailleMaxCorpsCache = 1u << 20;
  static constexpr size_t C_OctetsMaxCache = 16u << 20;
  static constexpr size_t C_EntreesMaxCache = 64;

  std::vector<TRef<ICompresseurHttp>> FCompresseurs;
  bool FActif = false;
  std::vector<TEntreeCache> FCache;
  size_t FOctetsCache = 0;
  uint64_t FUsage = 0;
  std::vector<uint8_t> FSortieHorsCache;
};

}  // namespace korvo
