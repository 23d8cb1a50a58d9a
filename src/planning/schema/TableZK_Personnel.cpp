#include "planning/schema/TableZK_Personnel.h"

#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"

namespace korvo {

TXiPersonnel_Base::TXiPersonnel_Base(TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur)
    : XiCivilite(AXiCivilite), XiCopieUtilisateur(AXiCopieUtilisateur) {}

TXiPersonnel::~TXiPersonnel() = default;

std::string LibelleGenrePersonnel(uint8_t AGenre) {
  if (AGenre == GP_Appariteur) return LireChaine(Chaines_ZK_RS_Appariteur);
  if (AGenre == GP_CopieUtilisateur) return LireChaine(Chaines_ZK_RS_Utilisateur1);
  return {};
}

TXiPersonnel_Base::TIndex* TXiPersonnel_Base::CreerIndexParArticle(std::initializer_list<std::string_view> AChamps,
                                                                   TypeModeIndexation (*AMode)(const void*,
                                                                                               const TypePersonnel&)) {
  std::vector<std::string> noms(AChamps.begin(), AChamps.end());
  TComparateurChamps comparateur(AChamps, TInfosChamps::De<TypePersonnel>());
  return korvo::Creer<TIndex>(this, Comparaison(std::move(comparateur)), TRoutineModeXi<TypePersonnel>{AMode, this},
                              nullptr, std::move(noms))
      .release();
}

void TXiPersonnel_Base::ApresConstruction() {
  TXiClientServeur<TypePersonnel>::ApresConstruction();
  IndexNomPrenoms = CreerIndexParArticle({"Nom", "Prenoms"}, [](const void* o, const TypePersonnel& a) {
    return static_cast<const TXiPersonnel_Base*>(o)->ModeIndexationNomPrenoms(a);
  });
  IndexGenreNoTableExterne =
      CreerIndexParArticle({"Genre", "NoTableExterne"}, [](const void* o, const TypePersonnel& a) {
        return static_cast<const TXiPersonnel_Base*>(o)->ModeIndexationGenreNoTableExterne(a);
      });
  IndexNumeroCivilite = CreerIndex({"NumeroCivilite"}, false);
  IndexNoTableExterne = CreerIndex({"NoTableExterne"}, false);
}

void TXiPersonnel_Base::DeclarerReferencements() {
  TXiClientServeur<TypePersonnel>::DeclarerReferencements();
  DeclarerReference("NumeroCivilite", XiCivilite, true);
  DeclarerReference("NoTableExterne", XiCopieUtilisateur, true);
}

bool TXiPersonnel::EstDeGenre(uint32_t ANumero, TypeGenrePersonnel AGenre) const {
  const TypePersonnel* p = Contenu(ANumero);
  return p && p->Genre == AGenre;
}

std::vector<uint32_t> TXiPersonnel::ListeAppariteurs() const {
  std::vector<uint32_t> r;
  for (uint32_t n : Numeros().Items())
    if (Contenu(n)->Genre == GP_Appariteur) r.push_back(n);
  return r;
}

uint32_t TXiPersonnel::ChercherParNomPrenoms(const std::string& ANom, const std::string& APrenoms) {
  if (ANom.empty()) return 0;
  TypePersonnel cle;
  cle.Nom = ANom;
  cle.Prenoms = APrenoms;
  return IndexNomPrenoms->ChercherPremier(cle);
}

uint32_t TXiPersonnel::ChercherParGenreEtNoTableExterne(TypeGenrePersonnel AGenre, uint32_t ANumero) {
  if (AGenre == GP_Appariteur) return 0;
  TypePersonnel cle;
  cle.Genre = AGenre;
  cle.NoTableExterne = ANumero;
  return IndexGenreNoTableExterne->ChercherPremier(cle);
}

std::vector<uint32_t> TXiPersonnel::ListeDeNoTableExterne(uint32_t ANumero) {
  TypePersonnel cle;
  cle.NoTableExterne = ANumero;
  return IndexNoTableExterne->ChercherNumeros(cle).Items();
}

}  // namespace korvo
