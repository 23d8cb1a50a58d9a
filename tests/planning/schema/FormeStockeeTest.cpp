// Every article of the 24 tables has a stored form: filled with values in every field, written field by field,
// read back equal, and loaded as it stands (identifier kept) into the table of a fresh base.
#include <gtest/gtest.h>

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "BaseZKEssai.h"
#include "bases/SerialisationEnregistrement.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/schema/TableZK_Sorelo.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

template <class T>
struct EstTableau : std::false_type {};
template <class E, size_t N>
struct EstTableau<std::array<E, N>> : std::true_type {};
template <class T>
struct EstVecteur : std::false_type {};
template <class E>
struct EstVecteur<std::vector<E>> : std::true_type {};

// A distinct value in every field (n counts the fields filled).
template <class V>
void Remplir(V& v, int32_t& n) {
  ++n;
  if constexpr (std::is_same_v<V, bool>) {
    v = true;
  } else if constexpr (std::is_enum_v<V>) {
    v = static_cast<V>(1);
  } else if constexpr (std::is_integral_v<V>) {
    v = static_cast<V>(n);
  } else if constexpr (std::is_floating_point_v<V>) {
    v = n + 0.25;
  } else if constexpr (std::is_same_v<V, std::string>) {
    v = "é" + std::to_string(n);
  } else if constexpr (std::is_same_v<V, TDateTime>) {
    v = EncoderDate(2024, 9, 2) + n;
  } else if constexpr (EstVecteur<V>::value) {
    v.resize(3);
    for (auto& e : v) Remplir(e, n);
  } else if constexpr (EstTableau<V>::value) {
    for (auto& e : v) Remplir(e, n);
  } else {
    boost::mp11::mp_for_each<boost::describe::describe_members<V, boost::describe::mod_public>>(
        [&](auto d) { Remplir(v.*d.pointer, n); });
  }
}

template <class R>
R LireForme(R ecrit) {
  TMemoryStream flux;
  {
    TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
    PlanEnregistrement<R>().Executer(mSerialise, &ecrit, &f);
  }
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  R lu{};
  PlanEnregistrement<R>().Executer(mDeserialise, &lu, &f);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  return lu;
}

template <class X>
void AllerRetour(X* source, X* cible) {
  using R = decltype(typename X::TArticle{}.Contenu);
  SCOPED_TRACE(source->NomTable());
  R r;
  int32_t n = 0;
  Remplir(r, n);
  r.Ident = 41;
  const R lu = LireForme(r);
  EXPECT_TRUE(lu == r);
  // Loading keeps the identifier; the next creation goes past it.
  const uint32_t numero = cible->CreerArticleLocal(lu);
  ASSERT_NE(numero, 0u);
  cible->SetDernierIdent(41);
  EXPECT_EQ(cible->NumeroDIdent(41), numero);
  R relu;
  cible->LireArticleExistant(numero, relu);
  EXPECT_TRUE(relu == r);
  EXPECT_GT(n, 1);
  (void)source;
}

TEST(FormeStockee, ChaqueTableAllerRetour) {
  TBaseZKEssai source, cible;
  AllerRetour(source->XiCivilite, cible->XiCivilite);
  AllerRetour(source->XiCopieUtilisateur, cible->XiCopieUtilisateur);
  AllerRetour(source->XiCalendrier, cible->XiCalendrier);
  AllerRetour(source->XiCoutHoraire, cible->XiCoutHoraire);
  AllerRetour(source->XiEntete, cible->XiEntete);
  AllerRetour(source->XiFichierExterne, cible->XiFichierExterne);
  AllerRetour(source->XiSorelo, cible->XiSorelo);
  AllerRetour(source->XiMatiere, cible->XiMatiere);
  AllerRetour(source->XiMemoCours, cible->XiMemoCours);
  AllerRetour(source->XiModaliteAdmission, cible->XiModaliteAdmission);
  AllerRetour(source->XiPays, cible->XiPays);
  AllerRetour(source->XiLieu, cible->XiLieu);
  AllerRetour(source->XiPonderation, cible->XiPonderation);
  AllerRetour(source->XiProvince, cible->XiProvince);
  AllerRetour(source->XiEleve, cible->XiEleve);
  AllerRetour(source->XiRegroupementCours, cible->XiRegroupementCours);
  AllerRetour(source->XiSignature, cible->XiSignature);
  AllerRetour(source->XiMaquetteBulletin, cible->XiMaquetteBulletin);
  AllerRetour(source->XiMaquetteReleve, cible->XiMaquetteReleve);
  AllerRetour(source->XiSite, cible->XiSite);
  AllerRetour(source->XiLettreType, cible->XiLettreType);
  AllerRetour(source->XiSMSType, cible->XiSMSType);
  AllerRetour(source->XiMotifAbsence, cible->XiMotifAbsence);
  AllerRetour(source->XiAbsenceEleve, cible->XiAbsenceEleve);
  for (int32_t i = 0; i < cible->NombreTables(); ++i) EXPECT_EQ(cible->GetTableFromIndex(i)->Xi().Nombre(), 1u);
}

}  // namespace
}  // namespace korvo::tests
