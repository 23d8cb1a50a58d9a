#include "planning/importexport/ImportExportTaviron.h"

#include <ctime>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

TExportZip::TExportZip() { FZipper.SetFlux(&FStream); }

void TExportZip::AjouterDonnee(const std::string& ANom, TStream& AContenu) {
  if (FTermine) throw Exception("ExportZip : archive déjà terminée");
  AContenu.SetPosition(0);
  std::vector<char> octets(static_cast<size_t>(AContenu.GetSize()));
  if (!octets.empty()) AContenu.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  FZipper.AjouterDepuisOctets(std::string_view(octets.data(), octets.size()), ANom, std::time(nullptr));
}

TMemoryStream& TExportZip::Flux() {
  if (!FTermine) {
    FTermine = true;
    if (!FZipper.Entrees().empty()) FZipper.Sauver();
  }
  FStream.SetPosition(0);
  return FStream;
}

}  // namespace korvo
