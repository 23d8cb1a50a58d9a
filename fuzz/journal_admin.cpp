// Fuzz target of the administration journal's file: the bytes are JournalAdmin.xml when the journal opens, then one
// event is added (its category from the first byte) and pages are read. Whatever the bytes, the file left behind is
// a journal that opens again with a decimal counter, and a page is empty or an XML text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "http/console/ImplAdminServeurJournalEvenement.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Dossier() {
  static const fs::path dossier = fs::temp_directory_path() / ("fuzz_journal_admin_" + std::to_string(::getpid()));
  return dossier;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  std::error_code ec;
  fs::remove_all(Dossier(), ec);
  const fs::path journaux = Dossier() / kDossierJournauxAdmin;
  fs::create_directories(journaux, ec);
  std::ofstream(journaux / kFichierJournalAdmin, std::ios::binary)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  // An archive the bytes may name.
  std::ofstream(journaux / "JournalAdmin_1.xml") << "<ROOT><EVENTS/></ROOT>";
  const std::string categorie = taille > 0 && donnees[0] % 2 ? "TRACE" : "HIST";
  {
    TRef<TAdminServeurJournalEvenement> journal = CreerRef<TAdminServeurJournalEvenement>(Dossier());
    journal->AjouterEvenement(categorie, 0, "essai");
    for (uint32_t index = 0; index < 3; ++index) {
      const std::string page = journal->GetJournal({"HIST", categorie, "a.b"}, index);
      if (!page.empty() && !TDocumentXml::ErreurAnalyse(page).empty()) std::abort();
    }
  }
  std::unique_ptr<TDocumentXml> relu = TDocumentXml::ChargerFichier((journaux / kFichierJournalAdmin).string());
  const TNoeudXml nb = relu->Noeud().SelectionnerUn("/ROOT/NBEVENTS/text()");
  if (!nb || nb.Valeur().empty() || nb.Valeur().find_first_not_of("0123456789") != std::string::npos) std::abort();
  if (!relu->Noeud().SelectionnerUn("/ROOT/EVENTS/EVENT[last()]/MESSAGE[.=\"essai\"]")) std::abort();
  return 0;
}
