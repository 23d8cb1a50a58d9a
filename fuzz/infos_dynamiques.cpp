// The news feed as it arrives: byte 0 even, the rest is the SOAP answer (envelope read, feed parsed, merged into a
// seed cache with read marks, the cache written and parsed back); odd, the rest is the cache file (read, parsed,
// its marks loaded, its state read). Malformed bytes raise or are dropped, never crash.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "CommunProduits/InfosDynamiques/InfosDynamiques.h"
#include "CommunProduits/InfosDynamiques/WSDLInfosDynamiques.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Dossier() {
  static const fs::path dossier = [] {
    std::string modele = (fs::temp_directory_path() / "fuzz-infos-dynamiques-XXXXXX").string();
    if (!::mkdtemp(modele.data())) __builtin_trap();
    return fs::path(modele);
  }();
  return dossier;
}

void Ecrire(const fs::path& p, std::string_view octets) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

void LireCache(korvo::TInfosDynamiques& infos) {
  std::unique_ptr<korvo::TDocumentXml> cache;
  try {
    infos.GetXMLCache(cache, true);
  } catch (const korvo::Exception&) {
    return;
  }
  infos.ChargerDepuisCache(*cache, korvo::TInfosDynamiques::ChargerMessages | korvo::TInfosDynamiques::ChargerMenus);
  infos.ChargerMessagesLus(*cache, nullptr);
  (void)infos.Messages().CompterMessagesPourCible(korvo::EnsToutesCibles);
  (void)infos.Menus().CompterMenusPourCible(korvo::EnsToutesCibles);
  std::string version, date;
  infos.LireEtatCache(version, date);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string_view octets(reinterpret_cast<const char*>(data) + 1, size - 1);
  const fs::path fichier = Dossier() / "CacheInfosDyn.xml";
  korvo::TInfosDynamiques infos(fichier.string());
  if (data[0] % 2 == 0) {
    static const std::string graine =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cache_infosdyn><InfosDynamiques><LastBuiltDate>D</LastBuiltDate>"
        "<channel><style version=\"1\">s</style><item><guid>a</guid><description>A</description><target>tous</target>"
        "</item></channel></InfosDynamiques><users><user login=\"" +
        korvo::TypeLoginChiffre::De("jean").VersChaine() +
        "\"><item_guid>a</item_guid></user></users></cache_infosdyn>";
    Ecrire(fichier, graine);
    try {
      const std::string texte = korvo::LireResultatSoapInfosDynamiques(octets, "DemanderInfosDynamiques", true);
      if (texte.empty()) return 0;
      auto reponse = korvo::TDocumentXml::Charger(texte);
      if (infos.IntegrerReponse(*reponse)) LireCache(infos);
    } catch (const korvo::Exception&) {
    }
  } else {
    Ecrire(fichier, octets);
    LireCache(infos);
  }
  std::error_code ec;
  fs::remove(fichier, ec);
  return 0;
}
