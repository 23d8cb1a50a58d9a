// The console's text of a result (both forms) and the exceptions that travel over the client/server protocol.

#include "http/soap/FormatageResultat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "http/soap/ExceptionsStd.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/Erreur.h"

namespace korvo::tests {
namespace {

TEST(FormatageResultat, FormesDuTexte) {
  const TRef<IResultat> seul = CreerErreur("Échec");
  EXPECT_EQ(FormaterResultat(seul.get()), "Échec");
  EXPECT_EQ(FormaterResultat(seul.get(), "- "), "Échec");
  EXPECT_EQ(FormaterResultat(nullptr), "");

  const TRef<IResultat> racine = CreerErreur("Racine");
  const TRef<IResultat> enfant = CreerErreur("Enfant");
  enfant->AjouterResultat(CreerErreur("Petit-enfant").get());
  racine->AjouterResultat(enfant.get());
  racine->AjouterResultat(CreerErreur("Second").get());
  EXPECT_EQ(FormaterResultat(racine.get()), "Racine\r\n\r\nDétail :\r\n\r\nEnfant\r\nPetit-enfant\r\nSecond");
  EXPECT_EQ(FormaterResultat(racine.get(), "  * "), "Racine\r\n  * Enfant\r\n  * Petit-enfant\r\n  * Second");
}

TEST(ExceptionsStd, FichierExistantSerialiseSaDateApresLeMessage) {
  InitialiserExceptionsStd();
  const TDateTime date = EncoderDateHeure(2026, 12, 17, 8, 0, 0, 0);
  TExceptionFichierExistant e("Le fichier existe", date);
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    e.Serialiser(&f, TFSTout::Format());
  }
  const auto octets = flux.Bytes();
  ASSERT_EQ(octets.size(), 4 + std::string("Le fichier existe").size() + 8);
  double lu = 0;
  std::memcpy(&lu, octets.data() + octets.size() - 8, 8);
  EXPECT_EQ(lu, date.Valeur());
  flux.SetPosition(0);
  TExceptionFichierExistant relue;
  TBinaryFormatter f(nullptr, false, &flux);
  relue.Deserialiser(&f, TFSTout::Format());
  EXPECT_EQ(relue.Message(), "Le fichier existe");
  EXPECT_EQ(relue.DateFichier, date);

  const TExceptionBasePublieeNonChargee b("Base non chargée", "E12");
  EXPECT_EQ(b.Message(), "Base non chargée");
  EXPECT_EQ(b.CodeErreur, "E12");
}

}  // namespace
}  // namespace korvo::tests
