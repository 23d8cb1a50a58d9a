#include "FixturesZK.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bases/NetDatabaseFormatter.h"
#include "bases/NetXi.h"

namespace korvo::tests {
namespace {

void Ajouter(std::vector<uint8_t>& o, uint64_t valeur, size_t octets) {
  for (size_t i = 0; i < octets; ++i) o.push_back(static_cast<uint8_t>(valeur >> (8 * i)));
}
void AjouterTexte(std::vector<uint8_t>& o, std::string_view texte) {
  Ajouter(o, texte.size(), 4);
  o.insert(o.end(), texte.begin(), texte.end());
}
int64_t Entier(const TValeurFixture* v) { return v ? std::get<int64_t>(*v) : 0; }

// UTF-8 to UTF-16 units (the characters the tests use).
std::u16string Utf16(std::string_view texte) {
  std::u16string unites;
  for (size_t i = 0; i < texte.size();) {
    const auto c = static_cast<uint8_t>(texte[i]);
    if (c < 0x80) {
      unites.push_back(c);
      ++i;
    } else if ((c & 0xE0) == 0xC0) {
      unites.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | (static_cast<uint8_t>(texte[i + 1]) & 0x3F)));
      i += 2;
    } else {
      unites.push_back(static_cast<char16_t>(((c & 0x0F) << 12) | ((static_cast<uint8_t>(texte[i + 1]) & 0x3F) << 6) |
                                             (static_cast<uint8_t>(texte[i + 2]) & 0x3F)));
      i += 3;
    }
  }
  return unites;
}

}  // namespace

size_t TailleStructure(const TStructureFixture& structure) { return EnregistrementFixture(structure, {}).size(); }

std::vector<uint8_t> EnregistrementFixture(const TStructureFixture& structure, const TValeursFixture& valeurs) {
  for (const auto& [nom, valeur] : valeurs) {
    bool connu = false;
    for (const TChampFixture& c : structure) connu |= c.Nom == nom;
    EXPECT_TRUE(connu) << "champ inconnu de la structure : " << nom;
  }
  std::vector<uint8_t> o;
  for (const TChampFixture& c : structure) {
    auto it = valeurs.find(c.Nom);
    const TValeurFixture* v = it == valeurs.end() ? nullptr : &it->second;
    switch (c.Genre) {
      case TGenreChampFixture::Cardinal:
      case TGenreChampFixture::Integer:
        Ajouter(o, static_cast<uint64_t>(Entier(v)), 4);
        break;
      case TGenreChampFixture::Booleen:
      case TGenreChampFixture::Octet:
        Ajouter(o, static_cast<uint64_t>(Entier(v)), 1);
        break;
      case TGenreChampFixture::Mot:
        Ajouter(o, static_cast<uint64_t>(Entier(v)), 2);
        break;
      case TGenreChampFixture::Date: {
        const double d = v ? std::get<double>(*v) : 0.0;
        uint64_t bits = 0;
        std::memcpy(&bits, &d, 8);
        Ajouter(o, bits, 8);
        break;
      }
      case TGenreChampFixture::Chaine:
        AjouterTexte(o, v ? std::get<std::string>(*v) : std::string());
        break;
      case TGenreChampFixture::Domaine: {
        const TypeDomaine d = v ? std::get<TypeDomaine>(*v) : TypeDomaine();
        const auto* octets = reinterpret_cast<const uint8_t*>(&d);
        o.insert(o.end(), octets, octets + 8);
        break;
      }
      case TGenreChampFixture::ChaineCourte: {
        // A text, or an explicit length (to write a damaged one) with no characters.
        std::u16string unites;
        uint16_t longueur = 0;
        if (v && std::holds_alternative<std::string>(*v)) {
          unites = Utf16(std::get<std::string>(*v));
          longueur = static_cast<uint16_t>(unites.size());
        } else {
          longueur = static_cast<uint16_t>(Entier(v));
        }
        Ajouter(o, longueur, 2);
        for (int32_t i = 0; i < c.Capacite; ++i)
          Ajouter(o, static_cast<size_t>(i) < unites.size() ? unites[static_cast<size_t>(i)] : 0, 2);
        break;
      }
    }
  }
  return o;
}

std::vector<uint8_t> FichierFixture(const TypeVersion& version, uint8_t sousVersion,
                                    const std::vector<TSectionFixture>& sections) {
  TypeEnteteNetFichier fichier;
  fichier.Signature = 0x0848;
  fichier.VersionFichier = 1;
  fichier.SousVersionFichier = sousVersion;
  fichier.VersionBase = TypeNetVersion(version);
  const auto enteteFichier = fichier.Encoder();
  std::vector<uint8_t> o(enteteFichier.begin(), enteteFichier.end());
  TypeEnteteNetBase base;
  base.NombreNetDonnees = static_cast<int32_t>(sections.size());
  base.IdentifiantBase = "{FIXTURE}";
  const auto enteteBase = base.Encoder();
  if (sousVersion == 0) {
    o.insert(o.end(), enteteBase.begin(), enteteBase.begin() + 4);
  } else if (sousVersion == 1) {
    // The count, then the identifier without the flags.
    o.insert(o.end(), enteteBase.begin(), enteteBase.begin() + 4);
    o.insert(o.end(), enteteBase.begin() + 8, enteteBase.begin() + 47);
    o.push_back(0);
  } else {
    o.insert(o.end(), enteteBase.begin(), enteteBase.end());
  }
  AjouterTexte(o, "PARAM");
  Ajouter(o, 0, 4);
  for (const TSectionFixture& s : sections) {
    AjouterTexte(o, "DATA");
    AjouterTexte(o, s.Nom);
    AjouterTexte(o, "TNetXi");
    std::vector<uint8_t> corps;
    Ajouter(corps, s.Articles.size(), 4);
    for (const auto& article : s.Articles) {
      if (s.Canaris) Ajouter(corps, static_cast<uint32_t>(kCanariArticleEcrit), 4);
      corps.insert(corps.end(), article.begin(), article.end());
    }
    Ajouter(o, corps.size(), 4);
    o.insert(o.end(), corps.begin(), corps.end());
  }
  return o;
}

}  // namespace korvo::tests
