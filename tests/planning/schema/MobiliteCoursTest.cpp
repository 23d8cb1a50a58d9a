// The week-change argument records (neutral values, a round trip of both through the service invocation in both
// directions) and the regrouping of week-set lists.
#include "planning/schema/Type_MobiliteCours.h"

#include <gtest/gtest.h>

#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Serialisation.h"

namespace korvo {
namespace essai_mobilite {

class IServiceDomainesEssai : public virtual IInterface {
  KORVO_INTERFACE(IServiceDomainesEssai, "{3D6F1A82-47C9-4E0B-9B25-C18E07A4D6F3}")
 public:
  virtual void Modifier(TypeParamModifExistenceCours& AExistence, TypeParamModifDomaineRessource& ARessource) = 0;

 protected:
  ~IServiceDomainesEssai() = default;
};
KORVO_INVOCABLE(IServiceDomainesEssai, (Modifier, AExistence, ARessource));

// The server side: keeps what it received and answers both records changed.
class TServiceDomainesEssai : public TObjetInterfacable, public virtual IServiceDomainesEssai {
  KORVO_CLASSE(TServiceDomainesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceDomainesEssai)
 public:
  TServiceDomainesEssai() : TObjetInterfacable(false) {}
  void Modifier(TypeParamModifExistenceCours& AExistence, TypeParamModifDomaineRessource& ARessource) override {
    Recu = AExistence;
    RecuRessource = ARessource;
    AExistence.Clear();
    AExistence.PlaceFutur = -3;
    ARessource.DRCAEnlever = TypeDomaine::Intervalle(40, 52);
  }
  TypeParamModifExistenceCours Recu;
  TypeParamModifDomaineRessource RecuRessource;
};

TProprio<TBinaryFormatter> Formateur(TStream& AFlux) {
  return CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &AFlux);
}

// Each call goes through the binary form to the server object and back.
class TProxyDomaines : public TTransfertParPile {
 public:
  IServiceDomainesEssai* Serveur = nullptr;

 protected:
  void AppelerMethode(int32_t AIndice, TypeCadreAppel APile) override {
    const TInfoMethodeServiceInvocable& methode =
        *InfoServiceInvocable<IServiceDomainesEssai>()->GetInfoMethodeDIndice(AIndice);
    TAppelServiceInvocable client(methode);
    client.CapturerEntrees(APile);
    TMemoryStream requete, reponse;
    client.EcrireEntrees(Formateur(requete).get());
    requete.SetPosition(0);
    {
      TAppelServiceInvocable serveur(methode);
      serveur.LireEntrees(Formateur(requete).get());
      ASSERT_EQ(requete.Restant(), 0);
      ASSERT_TRUE(InvoquerMethode<IServiceDomainesEssai>(Serveur, AIndice, serveur.Pile()));
      serveur.EcrireSorties(Formateur(reponse).get());
    }
    reponse.SetPosition(0);
    client.LireSorties(Formateur(reponse).get());
    ASSERT_EQ(reponse.Restant(), 0);
    client.RestituerSorties(APile);
  }
};
using TProxyServiceDomaines = ImplementationDe<IServiceDomainesEssai, TProxyDomaines>;

TEST(ParamModifDomaines, ClearGivesTheNeutralValues) {
  TypeParamModifExistenceCours e{TypeDomaine::Semaine(1),
                                 TypeDomaine::Semaine(2),
                                 TypeDomaine::Semaine(3),
                                 TypeDomaine::Semaine(4),
                                 true,
                                 5,
                                 true,
                                 true,
                                 6,
                                 true,
                                 true,
                                 TypeDomaine::Semaine(7)};
  e.Clear();
  EXPECT_EQ(e, TypeParamModifExistenceCours{});
  EXPECT_TRUE(e.DPAAjouter.EstVide() && e.DCAEnlever.EstVide() && e.PeriodeAffichage.EstVide());
  EXPECT_EQ(e.NouvNbSeances, 0);
  EXPECT_EQ(e.PlaceFutur, 0);
  EXPECT_FALSE(e.RemplacementPeriode || e.LeVerrouillageEstActif || e.PlacementSurJourFerie ||
               e.OnForcePlacementCours || e.DeplacementDomaineAEnleverVersDomaineAJouter);

  TypeParamModifDomaineRessource r{TypeDomaine::Semaine(1), TypeDomaine::Semaine(2), true, true, true};
  r.Clear();
  EXPECT_EQ(r, TypeParamModifDomaineRessource{});
  EXPECT_TRUE(r.DRCAAjouter.EstVide() && r.DRCAEnlever.EstVide());
  EXPECT_FALSE(r.CreerSiInexistante || r.AffecterPartiellement || r.RemplacementRessource);
}

TEST(ParamModifDomaines, RoundTripThroughTheServiceInvocation) {
  InitialiserSerialisation();
  TServiceDomainesEssai serveur;
  auto* proxy = Creer<TProxyServiceDomaines>().release();
  proxy->Serveur = &serveur;
  TRef<IServiceDomainesEssai> service(proxy);

  TypeParamModifExistenceCours e{TypeDomaine::Intervalle(1, 3),
                                 TypeDomaine::Semaine(52),
                                 TypeDomaine::Intervalle(10, 20),
                                 TypeDomaine::Semaine(7),
                                 true,
                                 -2,
                                 false,
                                 true,
                                 123,
                                 true,
                                 false,
                                 TypeDomaine::Intervalle(30, 35)};
  TypeParamModifDomaineRessource r{TypeDomaine::Semaine(5), TypeDomaine::Intervalle(6, 9), true, false, true};
  const TypeParamModifExistenceCours envoye = e;
  const TypeParamModifDomaineRessource envoyeRessource = r;
  service->Modifier(e, r);
  EXPECT_EQ(serveur.Recu, envoye);
  EXPECT_EQ(serveur.RecuRessource, envoyeRessource);
  TypeParamModifExistenceCours attendu;
  attendu.PlaceFutur = -3;
  EXPECT_EQ(e, attendu);
  TypeParamModifDomaineRessource attenduRessource = envoyeRessource;
  attenduRessource.DRCAEnlever = TypeDomaine::Intervalle(40, 52);
  EXPECT_EQ(r, attenduRessource);
}

TypeListeDomaine Liste(std::initializer_list<std::vector<int32_t>> ASemaines) {
  TypeListeDomaine liste;
  for (const std::vector<int32_t>& semaines : ASemaines) {
    TypeDomaine d;
    for (int32_t s : semaines) d.AjouterSemaine(s);
    liste.Append(d);
  }
  return liste;
}

TEST(RegrouperDomaines, Cases) {
  struct Cas {
    TypeListeDomaine Entree, Attendu;
  };
  const std::vector<Cas> cas = {
      {Liste({}), Liste({})},
      {Liste({{1}}), Liste({{1}})},
      {Liste({{1, 2}, {2, 3}}), Liste({{1, 2, 3}, {2}})},
      {Liste({{1}, {2}}), Liste({{1, 2}})},
      {Liste({{1, 2, 3}, {2}}), Liste({{1, 2, 3}, {2}})},
      // The second set completes the first, its rest completes nothing new and is appended.
      {Liste({{1}, {1, 2}, {2, 3}}), Liste({{1, 2, 3}, {1, 2}})},
      {Liste({{5}, {}, {52}}), Liste({{5, 52}})},
  };
  for (size_t i = 0; i < cas.size(); ++i) {
    const TypeListeDomaine r = RegrouperDomaines(cas[i].Entree);
    ASSERT_EQ(r.Count(), cas[i].Attendu.Count()) << i;
    for (int32_t k = 0; k < r.Count(); ++k) EXPECT_EQ(r[k], cas[i].Attendu[k]) << i << " " << k;
  }
}

}  // namespace essai_mobilite
}  // namespace korvo
