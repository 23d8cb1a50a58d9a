#include "Librairies/LibrairiesKorvo/NomBaseCourante.h"

#include <mutex>
#include <vector>

namespace korvo {

namespace {
std::mutex gVerrou;
std::string gNom;
std::vector<std::string> gPile;
}  // namespace

void AffecterNomBaseCourante(const std::string& nom) {
  std::lock_guard verrou(gVerrou);
  gNom = nom;
}

std::string NomBaseCourante() {
  std::lock_guard verrou(gVerrou);
  return gNom;
}

void EmpilerNomBaseCourante() {
  std::lock_guard verrou(gVerrou);
  gPile.push_back(gNom);
}

void DepilerNomBaseCourante() {
  std::lock_guard verrou(gVerrou);
  if (gPile.empty()) return;
  gNom = std::move(gPile.back());
  gPile.pop_back();
}

}  // namespace korvo
