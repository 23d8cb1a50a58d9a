// Fuzz target of the LDAP source's readers: byte 0 picks what the rest is: an object-class description (its columns,
// with the class as the only one of the schema), a value with the syntax byte 1 picks (its text), a saved format's
// general keys (byte 1 picks each key's kind) read then written, or a filter fragment. Never a crash; a text of an
// integer syntax is digits only, and a fragment accepted gives a filter that is accepted whole.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ServeurGraphique/ImportUtilisateurs/ImportLDAP.h"
#include "ServeurGraphique/ImportUtilisateurs/ImportSimulationLDAP.h"
#include "bases/Utilisateurs/CleInstallation.h"

namespace {

using namespace korvo;

const char* const Syntaxes[] = {
    "1.3.6.1.4.1.1466.115.121.1.15", "1.3.6.1.4.1.1466.115.121.1.7",
    "1.3.6.1.4.1.1466.115.121.1.27", "1.3.6.1.4.1.1466.115.121.1.40",
    "1.3.6.1.4.1.1466.115.121.1.24", "1.3.6.1.4.1.1466.115.121.1.53",
    "1.3.6.1.4.1.1466.115.121.1.12", "1.2.3.4",
};
const char* const Cles[] = {"VERSION", "URL", "RACINE", "LOGIN", "MEMORISERMDP", "PWD", "ANONYME"};

void Format(uint8_t ATypes, const std::string& AReste) {
  static const bool cle = [] {
    const auto dossier = std::filesystem::temp_directory_path() / ("fuzz_source_ldap_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    TCleInstallation::DefinirChemin(dossier / "cle-installation");
    return true;
  }();
  (void)cle;
  TProprietes general;
  // The rest cut into one piece per key, at its NUL bytes.
  std::vector<std::string> morceaux(1);
  for (const char c : AReste) {
    if (c == '\0')
      morceaux.emplace_back();
    else
      morceaux.back() += c;
  }
  for (size_t i = 0; i < std::size(Cles); ++i) {
    const std::string valeur = i < morceaux.size() ? morceaux[i] : std::string();
    switch ((ATypes + i) % 4) {
      case 0:
        break;
      case 1:
        general.Affecter(Cles[i], TypeValeurProp(valeur));
        break;
      case 2:
        general.Affecter(Cles[i], TypeValeurProp(static_cast<int32_t>(valeur.size() % 4)));
        break;
      case 3:
        general.Affecter(Cles[i], TypeValeurProp::Blob(std::vector<uint8_t>(valeur.begin(), valeur.end())));
        break;
    }
  }
  TViewImportSimulationLDAP vue;
  try {
    vue.LireOptions(general);
  } catch (const EExceptionPropriete&) {
    return;  // a key of another kind: the format reader reports the file as unreadable
  }
  TProprietes ecrit;
  vue.EcrireOptions(ecrit);
  TViewImportSimulationLDAP relue;
  relue.LireOptions(ecrit);
  if (relue.ViewSourceLDAP()->FURLServeur != vue.ViewSourceLDAP()->FURLServeur) __builtin_trap();
}

}  // namespace

// libldap's schema parser loses a few bytes on some malformed descriptions (allocated by liblber, freed nowhere):
// its own leak, not the reader's, so leaks whose allocation is liblber's are not reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:liblber\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  if (taille < 2) return 0;
  const std::string reste(reinterpret_cast<const char*>(donnees + 2), taille - 2);
  switch (donnees[0] % 4) {
    case 0: {
      std::vector<TypeClasseLDAP> schema(1);
      if (LireClasseLDAP(reste, schema[0]) && !schema[0].Noms.empty())
        (void)ColonnesDesClasses({schema[0].Noms[0], schema[0].Superieures.empty() ? "" : schema[0].Superieures[0]},
                                 schema);
      TypeAttributLDAP attribut;
      (void)LireAttributLDAP(reste, attribut);
      break;
    }
    case 1: {
      const std::string syntaxe = Syntaxes[donnees[1] % std::size(Syntaxes)];
      const std::string texte = TexteValeurLDAP(syntaxe, reste);
      if (syntaxe.ends_with(".27"))
        for (const char c : texte)
          if (c < '0' || c > '9') __builtin_trap();
      break;
    }
    case 2:
      Format(donnees[1], reste);
      break;
    case 3:
      if (FragmentFiltreLDAPValide(reste)) {
        const std::string filtre = FiltreRechercheLDAP(reste);
        if (!FragmentFiltreLDAPValide(filtre.substr(1, filtre.size() - 2))) __builtin_trap();
      }
      break;
  }
  return 0;
}
