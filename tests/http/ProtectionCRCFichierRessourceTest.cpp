// The keyed checksum of embedded web files and their resource names.
#include <gtest/gtest.h>

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "http/offuscation/NomsRessourcesWeb.h"
#include "http/offuscation/ProtectionCRCFichierRessource.h"

namespace korvo::tests {
namespace {

TEST(ProtectionCRCFichierRessourceTest, ValeurConnue) {
  // 891568578: the usual CRC32 of "abc".
  EXPECT_EQ(TProtectionCRCFichierRessource::CalculerCRC32Protege(891568578u),
            "350C01283300B32099E3FAF529E26FF5BC4EFD78E0D99162B57586C1DA0CEC71");
  // Bytes are checked with the foundation's CRC32 (from 0, no final inversion).
  EXPECT_EQ(TProtectionCRCFichierRessource::CalculerCRC32ProtegeOctets("abc", 3),
            TProtectionCRCFichierRessource::CalculerCRC32Protege(TMethodesMathematique::Crc32("abc", 3)));
}

TEST(ProtectionCRCFichierRessourceTest, Comparaison) {
  const std::string texte = TProtectionCRCFichierRessource::CalculerCRC32Protege(0xFFFFFFFFu);
  EXPECT_TRUE(TProtectionCRCFichierRessource::ComparerCRC32Protege(texte, 0xFFFFFFFFu));
  EXPECT_FALSE(TProtectionCRCFichierRessource::ComparerCRC32Protege(texte, 0xFFFFFFFEu));
  std::string minuscules = texte;
  for (char& c : minuscules) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(TProtectionCRCFichierRessource::ComparerCRC32Protege(minuscules, 0xFFFFFFFFu));
  for (const std::string& mauvais : {std::string(), std::string("12"), texte + "0", texte.substr(1) + "G"})
    EXPECT_THROW(TProtectionCRCFichierRessource::ComparerCRC32Protege(mauvais, 0), EConvertError) << mauvais;
}

TEST(ProtectionCRCFichierRessourceTest, NomsDesRessources) {
  struct TCas {
    const char* Chemin;
    const char* Nom;
  };
  for (const TCas c : {
           TCas{"wwwroot\\AdministrationServeur\\declaration\\main.xml",
                "ADMINISTRATIONSERVEUR_ADMINISTRATIONSERVEUR_DECLARATION_MAIN_XML"},
           TCas{"AdministrationServeur\\script\\Main.js", "ADMINISTRATIONSERVEUR_ADMINISTRATIONSERVEUR_SCRIPT_MAIN_JS"},
           TCas{"lib/a+b-c.min.js", "ADMINISTRATIONSERVEUR_LIB_A_PLUS_B_MOINS_C_MIN_JS"},
           TCas{"wwwrootx\\a.js", "ADMINISTRATIONSERVEUR_WWWROOTX_A_JS"},
       })
    EXPECT_EQ(NomRessourceWeb("AdministrationServeur", c.Chemin), c.Nom) << c.Chemin;
  EXPECT_EQ(DecoderNomFichierDeclare("a_PLUS_b_MOINS_c_PLUS_.js"), "a+b-c+.js");
}

}  // namespace
}  // namespace korvo::tests
