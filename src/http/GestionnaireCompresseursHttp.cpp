#include "http/GestionnaireCompresseursHttp.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "http/FormatCompressionHttp.h"
#include "http/I_ConnexionHttp.h"

namespace korvo {

bool TGestionnaireCompresseursHttp::ChoisirCompresseur(IConnexionHttp& aConnexion, bool aCorpsVide,
                                                       TRef<ICompresseurHttp>& aCompresseur, std::string& aNomFormat) {
  aNomFormat.clear();
  aCompresseur = nullptr;
  if (aCorpsVide) return true;

  const std::unique_ptr<TListeFormatsCompressionHttp> formats = aConnexion.GetFormatsCompressionAcceptes();
  const std::string userAgent = aConnexion.GetUserAgent();
  for (const auto& format : formats->Elements()) {
    if (format->Poids() <= 0) continue;
    if (EgalesSansCasse(format->Nom(), "identity")) return true;
    const bool joker = format->Nom() == "*";
    if (FActif)
      for (const TRef<ICompresseurHttp>& compresseur : FCompresseurs) {
        if (joker ? !compresseur->AucunFormatExplicite(*formats, userAgent)
                  : !compresseur->Accepte(format->Nom(), userAgent))
          continue;
        const TRef<INomFormatCompresseurHttp> nom = Supports<INomFormatCompresseurHttp>(compresseur);
        aNomFormat = nom ? nom->GetNomFormat() : format->Nom();
        if (aNomFormat.empty()) aNomFormat = format->Nom();
        aCompresseur = compresseur;
        return true;
      }
    // The wildcard without any mention of identity admits the plain body.
    if (joker && !formats->Contient("identity")) return true;
  }
  return false;
}

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& aStreamIn, std::unique_ptr<TMemoryStream>& aStreamOut,
                                                     IConnexionHttp& aConnexion, std::string& aNomFormat,
                                                     bool& aCompresse) {
  aCompresse = false;
  aStreamOut = std::make_unique<TMemoryStream>();
  TRef<ICompresseurHttp> compresseur;
  if (!ChoisirCompresseur(aConnexion, aStreamIn.GetSize() == 0, compresseur, aNomFormat)) return false;
  if (!compresseur) {
    if (aStreamIn.GetSize() != 0) aStreamOut->CopyFrom(aStreamIn, 0);
    return true;
  }
  aStreamIn.SetPosition(0);
  std::vector<uint8_t> donnees(static_cast<size_t>(aStreamIn.GetSize()));
  aStreamIn.ReadBuffer(donnees.data(), static_cast<int64_t>(donnees.size()));
  const std::vector<uint8_t> sortie = Compresser(*compresseur, std::move(donnees));
  aStreamOut->WriteBuffer(sortie.data(), static_cast<int64_t>(sortie.size()));
  aCompresse = true;
  return true;
}

TGestionnaireCompresseursHttp::TEntreeCache* TGestionnaireCompresseursHttp::TrouverEnCache(
    const ICompresseurHttp& aCompresseur, std::span<const uint8_t> aDonnees) {
  for (TEntreeCache& e : FCache)
    if (e.Compresseur == &aCompresseur && std::ranges::equal(e.Octets(), aDonnees)) {
      e.Usage = ++FUsage;
      return &e;
    }
  return nullptr;
}

const std::vector<uint8_t>& TGestionnaireCompresseursHttp::Compresser(ICompresseurHttp& aCompresseur,
                                                                      std::span<const uint8_t> aDonnees) {
  if (const TEntreeCache* e = TrouverEnCache(aCompresseur, aDonnees)) return e->Sortie;
  std::vector<uint8_t> sortie(aDonnees.begin(), aDonnees.end());
  aCompresseur.Compresser(sortie);
  if (aDonnees.size() > C_TailleMaxCorpsCache) {
    FSortieHorsCache = std::move(sortie);
    return FSortieHorsCache;
  }
  return Ajouter(
      {&aCompresseur, std::vector<uint8_t>(aDonnees.begin(), aDonnees.end()), std::move(sortie), ++FUsage, nullptr});
}

std::vector<uint8_t> TGestionnaireCompresseursHttp::Compresser(ICompresseurHttp& aCompresseur,
                                                               std::vector<uint8_t> aDonnees) {
  if (const TEntreeCache* e = TrouverEnCache(aCompresseur, aDonnees)) return e->Sortie;
  std::vector<uint8_t> sortie = aDonnees;
  aCompresseur.Compresser(sortie);
  if (aDonnees.size() > C_TailleMaxCorpsCache) return sortie;
  Ajouter({&aCompresseur, std::move(aDonnees), sortie, ++FUsage, nullptr});
  return sortie;
}

const std::vector<uint8_t>& TGestionnaireCompresseursHttp::Compresser(
    ICompresseurHttp& aCompresseur, const std::shared_ptr<const std::vector<uint8_t>>& aDonnees) {
  // The entry holds the bytes: while it lives, their address names them alone.
  for (TEntreeCache& e : FCache)
    if (e.Compresseur == &aCompresseur && e.Partagee == aDonnees) {
      e.Usage = ++FUsage;
      return e.Sortie;
    }
  if (const TEntreeCache* e = TrouverEnCache(aCompresseur, *aDonnees)) return e->Sortie;
  std::vector<uint8_t> sortie = *aDonnees;
  aCompresseur.Compresser(sortie);
  if (aDonnees->size() > C_TailleMaxCorpsCache) {
    // Too large to keep: held apart until the next call.
    FSortieHorsCache = std::move(sortie);
    return FSortieHorsCache;
  }
  return Ajouter({&aCompresseur, {}, std::move(sortie), ++FUsage, aDonnees});
}

const std::vector<uint8_t>& TGestionnaireCompresseursHttp::Ajouter(TEntreeCache aEntree) {
  const size_t octets = aEntree.Octets().size() + aEntree.Sortie.size();
  while (!FCache.empty() && (FCache.size() >= C_EntreesMaxCache || FOctetsCache + octets > C_OctetsMaxCache)) {
    const auto ancienne = std::min_element(
        FCache.begin(), FCache.end(), [](const TEntreeCache& a, const TEntreeCache& b) { return a.Usage < b.Usage; });
    FOctetsCache -= ancienne->Octets().size() + ancienne->Sortie.size();
    FCache.erase(ancienne);
  }
  FOctetsCache += octets;
  FCache.push_back(std::move(aEntree));
  return FCache.back().Sortie;
}

}  // namespace korvo
