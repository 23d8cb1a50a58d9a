#include "bases/NetTable.h"

#include <cstring>
#include <map>

#include "bases/NetBase.h"

namespace korvo {

namespace {
// Free buffers by table class name and size (main thread only).
std::map<std::pair<std::string, size_t>, std::vector<std::unique_ptr<uint8_t[]>>>& Pool() {
  static std::map<std::pair<std::string, size_t>, std::vector<std::unique_ptr<uint8_t[]>>> pool;
  return pool;
}
}  // namespace

TCustomNetTable::TCustomNetTable(TNetBase* base, std::string cle, size_t tailleEnregistrement)
    : TCustomNetDonnee(base, std::move(cle)), FNetBase(base), FTailleEnregistrement(tailleEnregistrement) {}

TCustomNetTable::~TCustomNetTable() = default;

void* TCustomNetTable::AllouerEnregistrement() {
  auto& libres = Pool()[{std::string(NomClasse()), FTailleEnregistrement}];
  std::unique_ptr<uint8_t[]> buffer;
  if (!libres.empty()) {
    buffer = std::move(libres.back());
    libres.pop_back();
  } else {
    buffer = std::make_unique<uint8_t[]>(FTailleEnregistrement);
  }
  std::memset(buffer.get(), 0, FTailleEnregistrement);
  ConstruireEnregistrement(buffer.get());
  return buffer.release();
}

void TCustomNetTable::LibererEnregistrement(void* enregistrement) {
  if (!enregistrement) return;
  DetruireEnregistrement(enregistrement);
  auto* buffer = static_cast<uint8_t*>(enregistrement);
  auto& libres = Pool()[{std::string(NomClasse()), FTailleEnregistrement}];
  if (libres.size() < 16)
    libres.emplace_back(buffer);
  else
    delete[] buffer;
}

}  // namespace korvo
