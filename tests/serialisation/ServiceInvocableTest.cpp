#include "serialisation/ServiceInvocable.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "OctetsEssai.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/ChainesCourtes.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/InvocateurMultipleInterface.h"
#include "serialisation/SerialisateursParametres.h"

namespace korvo {
namespace essai_invocable {

using tests::Chaine;
using tests::Hexa;
using tests::Octets;
using tests::operator+;

struct TypePeriodeEssai {
  int32_t Debut = 0;
  std::string Libelle;
  friend bool operator==(const TypePeriodeEssai&, const TypePeriodeEssai&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePeriodeEssai, (), (Debut, Libelle))

class IValeurEssai : public virtual IInterface {
  KORVO_INTERFACE(IValeurEssai, "{0C8E2A65-3F0B-4D53-9B1E-6A3D2E7F1C01}")
 public:
  virtual int32_t Valeur() = 0;

 protected:
  ~IValeurEssai() = default;
};

// A serialisable value that frees itself with its last reference (also when a reader creates it).
class TValeurEssai : public TObjetSerialisable, public virtual IValeurEssai {
  KORVO_SERIALISABLE(TValeurEssai, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IValeurEssai)
 public:
  TValeurEssai() : TObjetSerialisable(true) {}
  int32_t Valeur() override { return FValeur; }
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->EcrireInteger(FValeur); }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->LireInteger(FValeur); }
  int32_t FValeur = 0;
};

// An owned serialisable object (freed by whoever holds it).
class TObjetEssai : public TObjetSerialisable {
  KORVO_SERIALISABLE(TObjetEssai, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->EcrireString(Nom); }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->LireString(Nom); }
  std::string Nom;
};

class IServiceEssai : public virtual IInterface {
  KORVO_INTERFACE(IServiceEssai, "{5B7A1F0E-9C2D-4E8B-A6F3-2D1C0B9A8E71}")
 public:
  virtual int32_t Additionner(int32_t a, int32_t b) = 0;
  virtual std::string Saluer(const std::string& nom) = 0;
  virtual void Decaler(TypePeriodeEssai& periode, int32_t jours) = 0;
  virtual void Lire(int32_t cle, std::string& texte, std::vector<int32_t>& valeurs) = 0;
  virtual int32_t Somme(std::span<const int32_t> valeurs) = 0;
  virtual std::vector<std::string> Inverser(const std::vector<std::string>& textes) = 0;
  virtual int32_t Retenir(IValeurEssai* valeur) = 0;
  virtual TRef<IValeurEssai> Fabriquer(int32_t n) = 0;
  virtual void Nommer(TObjetEssai* objet, TObjetEssai*& copie) = 0;
  virtual double Ponderer(const double& coefficient, const std::array<double, 3>& notes) = 0;
  virtual TypeChaineCourte30 Abreger(const TypeChaineCourte30& texte, int64_t& compteur) = 0;
  virtual void Reinitialiser() = 0;

 protected:
  ~IServiceEssai() = default;
};
KORVO_INVOCABLE(IServiceEssai, (Additionner, a, b), (Saluer, nom), (Decaler, periode, jours),
                (Lire, cle, out texte, out valeurs), (Somme, valeurs), (Inverser, textes), (Retenir, valeur),
                (Fabriquer, n), (Nommer, objet, out copie), (Ponderer, coefficient, notes), (Abreger, texte, compteur),
                (Reinitialiser));

// The implementation on the server side.
class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai {
  KORVO_CLASSE(TServiceEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceEssai)
 public:
  TServiceEssai() : TObjetInterfacable(true) {}
  int32_t Additionner(int32_t a, int32_t b) override {
    ++Appels;
    return a + b;
  }
  std::string Saluer(const std::string& nom) override { return "Bonjour " + nom; }
  void Decaler(TypePeriodeEssai& periode, int32_t jours) override {
    periode.Debut += jours;
    periode.Libelle += "+";
  }
  void Lire(int32_t cle, std::string& texte, std::vector<int32_t>& valeurs) override {
    texte = "clé " + std::to_string(cle);
    valeurs = {cle, cle * 2, cle * 3};
  }
  int32_t Somme(std::span<const int32_t> valeurs) override {
    return std::accumulate(valeurs.begin(), valeurs.end(), 0);
  }
  std::vector<std::string> Inverser(const std::vector<std::string>& textes) override {
    return {textes.rbegin(), textes.rend()};
  }
  int32_t Retenir(IValeurEssai* valeur) override { return valeur ? valeur->Valeur() : -1; }
  TRef<IValeurEssai> Fabriquer(int32_t n) override {
    auto* v = Creer<TValeurEssai>().release();
    v->FValeur = n;
    return TRef<IValeurEssai>(v);
  }
  void Nommer(TObjetEssai* objet, TObjetEssai*& copie) override {
    copie = Creer<TObjetEssai>().release();
    copie->Nom = objet ? objet->Nom + " (copie)" : "rien";
  }
  double Ponderer(const double& coefficient, const std::array<double, 3>& notes) override {
    return coefficient * (notes[0] + notes[1] + notes[2]);
  }
  TypeChaineCourte30 Abreger(const TypeChaineCourte30& texte, int64_t& compteur) override {
    ++compteur;
    return texte.Texte().substr(0, 3);
  }
  void Reinitialiser() override { Appels = 0; }
  int32_t Appels = 0;
};

TProprio<TBinaryFormatter> Formateur(TStream& flux) {
  return CreerProprio<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux);
}

Octets OctetsDe(TMemoryStream& flux) { return Octets(flux.Memory(), flux.Memory() + flux.GetSize()); }

// A proxy that sends each call through the binary form to a server object in the same process: the inputs are
// captured and written, read back and replayed on the server, whose outputs are written, read and returned.
class TProxyEssai : public TTransfertParPile {
 public:
  IServiceEssai* Serveur = nullptr;
  Octets DernieresEntrees;

 protected:
  void AppelerMethode(int32_t indice, TypeCadreAppel pile) override {
    const TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEssai>();
    const TInfoMethodeServiceInvocable& methode = *info->GetInfoMethodeDIndice(indice);
    TAppelServiceInvocable client(methode);
    client.CapturerEntrees(pile);
    TMemoryStream requete, reponse;
    client.EcrireEntrees(Formateur(requete).get());
    DernieresEntrees = OctetsDe(requete);
    requete.SetPosition(0);
    {
      TAppelServiceInvocable serveur(methode);
      serveur.LireEntrees(Formateur(requete).get());
      ASSERT_EQ(requete.Restant(), 0);
      ASSERT_TRUE(InvoquerMethode<IServiceEssai>(Serveur, indice, serveur.Pile()));
      serveur.EcrireSorties(Formateur(reponse).get());
    }
    reponse.SetPosition(0);
    client.LireSorties(Formateur(reponse).get());
    ASSERT_EQ(reponse.Restant(), 0);
    client.RestituerSorties(pile);
  }
};
using TProxyServiceEssai = ImplementationDe<IServiceEssai, TProxyEssai>;

class ServiceInvocable : public testing::Test {
 protected:
  void SetUp() override {
    DeclarerMetaInfoClasse<TValeurEssai>();
    DeclarerMetaInfoClasse<TObjetEssai>();
    FProxy = Creer<TProxyServiceEssai>().release();
    FProxy->Serveur = FServeur.get();
    FRefProxy = TRef<IServiceEssai>(FProxy);
  }
  TRef<TServiceEssai> FServeur = CreerRef<TServiceEssai>();
  TProxyServiceEssai* FProxy = nullptr;
  TRef<IServiceEssai> FRefProxy;
};

TEST_F(ServiceInvocable, DescriptionFollowsTheDeclaration) {
  const TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEssai>();
  EXPECT_EQ(info->GetGuid(), IServiceEssai::IID);
  EXPECT_EQ(info->GetNom(), "IServiceEssai");
  ASSERT_EQ(info->GetNombreMethodes(), 3 + 12);
  EXPECT_EQ(info->GetInfoMethodeDeNom("Reinitialiser")->GetNombreParametres(), 0);
  EXPECT_EQ(info->GetInfoMethodeDeNom("Reinitialiser")->FTaillePile, 4);
  EXPECT_EQ(info->GetInfoMethodeDIndice(0)->FNom, "QueryInterface");
  EXPECT_EQ(info->GetInfoMethodeDIndice(0)->FTaillePile, 12);
  EXPECT_EQ(info->GetInfoMethodeDeNom("ADDITIONNER"), info->GetInfoMethodeDIndice(3));
  EXPECT_EQ(info->GetInfoMethodeDeNom("Absente"), nullptr);
  EXPECT_FALSE(info->SansParametreSortant(false));

  // Result in the register, interface, then the two inputs.
  const TInfoMethodeServiceInvocable* additionner = info->GetInfoMethodeDIndice(3);
  EXPECT_TRUE(additionner->FResultatDansEax);
  EXPECT_EQ(additionner->FOffsetInterface, 8);
  ASSERT_EQ(additionner->GetNombreParametres(), 3);
  EXPECT_EQ(additionner->GetIEmeInfoParametre(0)->FNom, "Result");
  EXPECT_EQ(additionner->GetIEmeInfoParametre(0)->FModes, (TypeModesParametre{mpSortant}));
  EXPECT_EQ(additionner->GetIEmeInfoParametre(1)->FOffset, 12);
  EXPECT_EQ(additionner->GetIEmeInfoParametre(2)->FOffset, 16);
  EXPECT_EQ(additionner->FTaillePile, 12);

  // A string result comes back by reference; a constant string is input by reference.
  const TInfoMethodeServiceInvocable* saluer = info->GetInfoMethodeDeNom("Saluer");
  EXPECT_FALSE(saluer->FResultatDansEax);
  EXPECT_EQ(saluer->GetIEmeInfoParametre(0)->FModes, (TypeModesParametre{mpSortant, mpParReference}));
  EXPECT_EQ(saluer->GetIEmeInfoParametre(0)->FOffset, 8);
  EXPECT_EQ(saluer->FOffsetInterface, 12);
  EXPECT_EQ(saluer->GetIEmeInfoParametre(1)->FModes, (TypeModesParametre{mpEntrant, mpParReference}));

  // var, out, constant double (by value) and constant array (by reference).
  const TInfoMethodeServiceInvocable* lire = info->GetInfoMethodeDeNom("Lire");
  EXPECT_EQ(lire->GetIEmeInfoParametre(1)->FNom, "texte");
  EXPECT_EQ(lire->GetIEmeInfoParametre(1)->FModes, (TypeModesParametre{mpSortant, mpParReference}));
  EXPECT_EQ(info->GetInfoMethodeDeNom("Decaler")->GetIEmeInfoParametre(0)->FModes,
            (TypeModesParametre{mpEntrant, mpSortant, mpParReference}));
  const TInfoMethodeServiceInvocable* ponderer = info->GetInfoMethodeDeNom("Ponderer");
  EXPECT_EQ(ponderer->GetIEmeInfoParametre(1)->FModes, (TypeModesParametre{mpEntrant}));
  EXPECT_EQ(ponderer->GetIEmeInfoParametre(2)->FOffset, ponderer->GetIEmeInfoParametre(1)->FOffset + 8);
  EXPECT_EQ(ponderer->GetIEmeInfoParametre(2)->FModes, (TypeModesParametre{mpEntrant, mpParReference}));

  // Dotted names reach the fields of a record parameter, ignoring case.
  const TInfoMethodeServiceInvocable* decaler = info->GetInfoMethodeDeNom("Decaler");
  TInfoParametreServiceInvocable* libelle = decaler->GetInfoParametre("periode.Libelle");
  ASSERT_NE(libelle, nullptr);
  EXPECT_EQ(libelle->FOffset, static_cast<int32_t>(offsetof(TypePeriodeEssai, Libelle)));
  EXPECT_EQ(decaler->GetInfoParametre("PERIODE.libelle"), libelle);
  EXPECT_EQ(decaler->GetInfoParametre("periode.Absent"), nullptr);
  EXPECT_EQ(decaler->GetInfoParametre("jours.x"), nullptr);
  TypeListeDescripteurs liste;
  ASSERT_TRUE(decaler->GetListeInfoParametreDeNom("periode.Debut", liste));
  ASSERT_EQ(liste.size(), 2u);
  EXPECT_EQ(liste[1]->FNom, "periode");

  // Each descriptor knows the C++ type of the value it holds: the result's, a record, an open array as its vector,
  // an interface as its counted reference.
  EXPECT_EQ(additionner->GetIEmeInfoParametre(0)->FType, InfoType<int32_t>());
  EXPECT_EQ(decaler->GetIEmeInfoParametre(0)->FType, InfoType<TypePeriodeEssai>());
  EXPECT_EQ(info->GetInfoMethodeDeNom("Somme")->GetIEmeInfoParametre(1)->FType, InfoType<std::vector<int32_t>>());
  EXPECT_EQ(info->GetInfoMethodeDeNom("Retenir")->GetIEmeInfoParametre(1)->FType, InfoType<TRef<IValeurEssai>>());
}

TEST_F(ServiceInvocable, DescriptionWrittenAndReadBackIsIdentical) {
  const TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEssai>();
  TMemoryStream flux;
  info->Serialiser(Formateur(flux).get(), TFSTout::Format());
  const Octets ecrit = OctetsDe(flux);
  flux.SetPosition(0);
  TRef<IInfoServiceInvocable> relu(CreerRef<TInfoServiceInvocable>());
  relu->Deserialiser(Formateur(flux).get(), TFSTout::Format());
  EXPECT_EQ(flux.Restant(), 0);

  ASSERT_EQ(relu->GetNombreMethodes(), info->GetNombreMethodes());
  EXPECT_EQ(relu->GetGuid(), info->GetGuid());
  for (int32_t i = 0; i < info->GetNombreMethodes(); ++i) {
    const auto* a = info->GetInfoMethodeDIndice(i);
    const auto* b = relu->GetInfoMethodeDIndice(i);
    EXPECT_EQ(a->FNom, b->FNom);
    EXPECT_EQ(a->FTaillePile, b->FTaillePile);
    EXPECT_EQ(a->FOffsetInterface, b->FOffsetInterface);
    ASSERT_EQ(a->GetNombreParametres(), b->GetNombreParametres());
    for (int32_t j = 0; j < a->GetNombreParametres(); ++j) {
      // The C++ types stay on this side.
      EXPECT_NE(a->GetIEmeInfoParametre(j)->FType, nullptr);
      EXPECT_EQ(b->GetIEmeInfoParametre(j)->FType, nullptr);
      EXPECT_EQ(a->GetIEmeInfoParametre(j)->FOffset, b->GetIEmeInfoParametre(j)->FOffset);
      EXPECT_EQ(a->GetIEmeInfoParametre(j)->FModes, b->GetIEmeInfoParametre(j)->FModes);
      EXPECT_EQ(dynamic_cast<TObjet*>(a->GetIEmeInfoParametre(j)->FSerialisateur.get())->NomClasse(),
                dynamic_cast<TObjet*>(b->GetIEmeInfoParametre(j)->FSerialisateur.get())->NomClasse());
    }
  }
  // Written again, the description read gives the same bytes.
  TMemoryStream encore;
  relu->Serialiser(Formateur(encore).get(), TFSTout::Format());
  EXPECT_EQ(OctetsDe(encore), ecrit);
  EXPECT_NE(relu->GetInfoMethodeDeNom("Decaler")->GetInfoParametre("periode.libelle"), nullptr);

  // The trace form names the service first (sections leave no bytes in the binary form).
  TMemoryStream trace;
  relu->SerialiserPourTrace(Formateur(trace).get(), TFSPourTrace::Format());
  Octets attendu(16);
  const auto guid = IServiceEssai::IID.Octets();
  std::copy(guid.begin(), guid.end(), attendu.begin());
  attendu = attendu + Chaine("IServiceEssai");
  const Octets ecritTrace = OctetsDe(trace);
  ASSERT_GT(ecritTrace.size(), attendu.size());
  EXPECT_EQ(Octets(ecritTrace.begin(), ecritTrace.begin() + static_cast<std::ptrdiff_t>(attendu.size())), attendu);
}

TEST_F(ServiceInvocable, ArgumentsOfEveryKindRoundTrip) {
  IServiceEssai* proxy = FRefProxy.get();
  EXPECT_EQ(proxy->Additionner(2, 40), 42);
  EXPECT_EQ(FServeur->Appels, 1);
  EXPECT_EQ(FProxy->DernieresEntrees, Hexa("02000000 28000000"));

  EXPECT_EQ(proxy->Saluer("Zoé"), "Bonjour Zoé");
  EXPECT_EQ(FProxy->DernieresEntrees, Chaine("Zoé"));

  // A record in and out (var): integer then string, in declaration order.
  TypePeriodeEssai periode{10, "Trimestre"};
  proxy->Decaler(periode, 5);
  EXPECT_EQ(periode, (TypePeriodeEssai{15, "Trimestre+"}));
  EXPECT_EQ(FProxy->DernieresEntrees, Hexa("0A000000") + Chaine("Trimestre") + Hexa("05000000"));

  // Out parameters are not sent; their previous values are replaced.
  std::string texte = "ancien";
  std::vector<int32_t> valeurs{9, 9};
  proxy->Lire(7, texte, valeurs);
  EXPECT_EQ(texte, "clé 7");
  EXPECT_EQ(valeurs, (std::vector<int32_t>{7, 14, 21}));
  EXPECT_EQ(FProxy->DernieresEntrees, Hexa("07000000"));

  // Open array: the highest position, then the elements; an empty one sends -1.
  const std::vector<int32_t> nombres{1, 2, 3};
  EXPECT_EQ(proxy->Somme(nombres), 6);
  EXPECT_EQ(FProxy->DernieresEntrees, Hexa("02000000 01000000 02000000 03000000"));
  EXPECT_EQ(proxy->Somme({}), 0);
  EXPECT_EQ(FProxy->DernieresEntrees, Hexa("FFFFFFFF"));

  // Dynamic arrays: the count, then the elements.
  EXPECT_EQ(proxy->Inverser({"a", "b", "c"}), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(FProxy->DernieresEntrees, Hexa("03000000") + Chaine("a") + Chaine("b") + Chaine("c"));

  // Interfaces: in as a raw pointer, out as a counted reference; nil both ways.
  auto valeur = CreerRef<TValeurEssai>();
  valeur->FValeur = 31;
  EXPECT_EQ(proxy->Retenir(valeur.get()), 31);
  EXPECT_EQ(proxy->Retenir(nullptr), -1);
  TRef<IValeurEssai> fabrique = proxy->Fabriquer(8);
  ASSERT_TRUE(fabrique);
  EXPECT_EQ(fabrique->Valeur(), 8);

  // Objects: in, and out as a new object that the caller owns.
  auto objet = CreerProprio<TObjetEssai>();
  objet->Nom = "Salle 12";
  TObjetEssai* copie = nullptr;
  proxy->Nommer(objet.get(), copie);
  ASSERT_NE(copie, nullptr);
  TProprio<TObjetEssai> proprio(copie);
  EXPECT_EQ(copie->Nom, "Salle 12 (copie)");
  EXPECT_EQ(objet->Nom, "Salle 12");

  // Floating point by value, fixed array (no count), short strings and a var 64-bit integer.
  EXPECT_DOUBLE_EQ(proxy->Ponderer(0.5, {10, 12, 14}), 18.0);
  int64_t compteur = 41;
  EXPECT_EQ(proxy->Abreger("Mathématiques", compteur).Texte(), "Mat");
  EXPECT_EQ(compteur, 42);
  proxy->Reinitialiser();
  EXPECT_EQ(FServeur->Appels, 0);
}

TEST_F(ServiceInvocable, MulticastOfAnInterfaceCallsEveryListener) {
  TRef<TServiceEssai> premier(CreerRef<TServiceEssai>()), second(CreerRef<TServiceEssai>());
  TGestionnaireInvocateursMultiples gestionnaire;
  TRef<IInvocateurMultiple<IServiceEssai>> invocateur = gestionnaire.GetInvocateur<IServiceEssai>();
  ASSERT_TRUE(invocateur);
  EXPECT_EQ(gestionnaire.GetInvocateurParGuid(IServiceEssai::IID).get(), static_cast<IInterface*>(invocateur.get()));
  EXPECT_EQ(invocateur->Ajouter(premier.get()), 0);
  EXPECT_EQ(invocateur->Ajouter(second.get()), 1);
  TRef<IServiceEssai> diffuseur = invocateur->GetInvocateur();
  EXPECT_EQ(diffuseur->Additionner(1, 2), 3);
  EXPECT_EQ(premier->Appels, 1);
  EXPECT_EQ(second->Appels, 1);
  // Arguments passed by reference reach each listener in turn.
  TypePeriodeEssai periode{0, ""};
  diffuseur->Decaler(periode, 2);
  EXPECT_EQ(periode, (TypePeriodeEssai{4, "++"}));
  invocateur->Suspendre();
  EXPECT_EQ(diffuseur->Additionner(1, 2), 0);
  invocateur->Reprendre();
  EXPECT_EQ(invocateur->Enlever(premier.get()), 0);
  EXPECT_EQ(invocateur->Enlever(premier.get()), -1);
  diffuseur->Additionner(1, 2);
  EXPECT_EQ(premier->Appels, 1);
  EXPECT_EQ(second->Appels, 2);
  // The forwarder answers its interface and keeps the invoker alive.
  EXPECT_TRUE(Supports<IServiceEssai>(static_cast<IInterface*>(diffuseur.get())));
  invocateur = nullptr;
  diffuseur->Additionner(1, 2);
  EXPECT_EQ(second->Appels, 3);
}

TEST_F(ServiceInvocable, MalformedBytesRaiseAndNeverCrash) {
  const TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEssai>();
  TMemoryStream valide;
  info->Serialiser(Formateur(valide).get(), TFSTout::Format());
  const Octets modele = OctetsDe(valide);
  uint32_t graine = 12345;
  auto aleatoire = [&] { return graine = graine * 1103515245u + 12345u; };
  for (int essai = 0; essai < 300; ++essai) {
    Octets octets = modele;
    // Mutated descriptions, and the same bytes as the arguments of every method.
    for (int i = 0; i < 4; ++i) octets[aleatoire() % octets.size()] = static_cast<uint8_t>(aleatoire() >> 16);
    octets.resize(aleatoire() % (octets.size() + 1));
    TMemoryStream flux;
    flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    try {
      TRef<IInfoServiceInvocable> relu(CreerRef<TInfoServiceInvocable>());
      relu->Deserialiser(Formateur(flux).get(), TFSTout::Format());
    } catch (const Exception&) {
    }
    for (int32_t m = 3; m < info->GetNombreMethodes(); ++m) {
      flux.SetPosition(0);
      try {
        TAppelServiceInvocable appel(*info->GetInfoMethodeDIndice(m));
        appel.LireEntrees(Formateur(flux).get());
        appel.LireSorties(Formateur(flux).get());
      } catch (const Exception&) {
      }
    }
  }
}

TEST(SerialisateursParametres, CopiesAndFixedForms) {
  TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(InfoType<std::vector<std::string>>());
  std::vector<std::string> a{"x", "y"}, b{"z"};
  s->CopierMemoire(&a, &b, true);
  EXPECT_EQ(b, a);
  s->ReinitialiserMemoire(&a, true);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.size(), 2u);
  // Known raw types.
  EXPECT_EQ(CreerSerialisateurParametre(InfoType<TGUID>())->TailleMemoire(), 16);
  EXPECT_EQ(CreerSerialisateurParametre(InfoType<TypeChaineCourte30>())->TailleMemoire(), 62);
  EXPECT_FALSE(CreerSerialisateurParametre(InfoType<TClasse>()));
}

// Byte arrays go through a plain binary formatter in one buffer with the same bytes as element by element; a sized
// formatter still writes each element with its size.
TEST(SerialisateursParametres, ByteArraysKeepTheirBytes) {
  TRef<ISerialisateurParametre> s = CreerSerialisateurParametre(InfoType<std::vector<uint8_t>>());
  const std::vector<uint8_t> valeur{1, 2, 0xFF};
  struct Cas {
    bool AvecTaille;
    Octets Attendu;
  };
  for (const Cas& c : {Cas{false, Hexa("03000000 0102FF")},
                       Cas{true, Hexa("04000000 03000000 01000000 01 01000000 02 01000000 FF")}}) {
    SCOPED_TRACE(c.AvecTaille);
    TMemoryStream flux;
    TProprio<TBinaryFormatter> simple = Formateur(flux);
    TRef<IFormatter> avecTaille = CreerFormateurAvecTaille(&TEncodage::UTF8(), &flux, false);
    IFormatter* f = c.AvecTaille ? avecTaille.get() : static_cast<IFormatter*>(simple.get());
    TConteneurParametre* conteneur = s->CreerConteneur("Octets");
    *static_cast<std::vector<uint8_t>*>(conteneur->AdresseValeur()) = valeur;
    s->ConteneurVersFormateur(conteneur, f, false);
    EXPECT_EQ(OctetsDe(flux), c.Attendu);
    flux.SetPosition(0);
    static_cast<std::vector<uint8_t>*>(conteneur->AdresseValeur())->assign(7, 0);
    s->FormateurVersConteneur(conteneur, f, false);
    EXPECT_EQ(*static_cast<std::vector<uint8_t>*>(conteneur->AdresseValeur()), valeur);
    s->DetruireConteneur(conteneur, true);
  }
}

TEST(SerialisateursValeurs, ShortStringsThroughTheFormatter) {
  TMemoryStream flux;
  const TypeChaineCourte30 abc("abc");
  TSerialiseur_ s = TInfosGlobalesSerialiseurs::GetSerialiseur(InfoType<TypeChaineCourte30>(), 62);
  ASSERT_NE(s, nullptr);
  s(mSerialise, const_cast<TypeChaineCourte30*>(&abc), Formateur(flux).get());
  EXPECT_EQ(OctetsDe(flux), Chaine("abc"));
  // A longer text read into a smaller capacity is cut.
  TMemoryStream long_;
  Formateur(long_)->EcrireString("abcdefgh");
  long_.SetPosition(0);
  TypeChaineCourte5 court;
  TInfosGlobalesSerialiseurs::GetSerialiseur(InfoType<TypeChaineCourte5>(), 12)(mDeserialise, &court,
                                                                                Formateur(long_).get());
  EXPECT_EQ(court.Texte(), "abcde");
  // Built-in routines by kind and pre-registration.
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetSerialiseur(InfoType<uint32_t>(), 4), &TBaseSerialiseur::SerialiserCardinal);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetSerialiseur(InfoType<int16_t>(), 2), &TBaseSerialiseur::SerialiserSmallInt);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetSerialiseur(InfoType<std::string>(), 32),
            &TBaseSerialiseur::SerialiserString);
}

class IServiceDrapeaux : public virtual IInterface {
  KORVO_INTERFACE(IServiceDrapeaux, "{8B3F6D12-9E47-4C05-A1D8-52C7E09B6F34}")
 public:
  virtual int32_t Compter(bool a, bool& b) = 0;
};
KORVO_INVOCABLE(IServiceDrapeaux, (Compter, a, b));

class TServiceDrapeaux : public TObjetInterfacable, public virtual IServiceDrapeaux {
  KORVO_CLASSE(TServiceDrapeaux, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceDrapeaux)
 public:
  TServiceDrapeaux() : TObjetInterfacable(true) {}
  int32_t Compter(bool a, bool& b) override { return (a ? 1 : 0) + (b ? 2 : 0); }
};

// A Boolean read from bytes holds whatever byte came; the method sees true for any non-zero byte.
TEST(ServiceInvocableBooleens, OctetQuelconque) {
  TRef<TServiceDrapeaux> service(CreerRef<TServiceDrapeaux>());
  for (uint8_t octet : {uint8_t{0}, uint8_t{1}, uint8_t{12}, uint8_t{0xFF}}) {
    int32_t resultat = -1;
    uint8_t a = octet, b = octet;
    void* pile[] = {&resultat, &a, &b};
    ASSERT_TRUE(InvoquerMethode<IServiceDrapeaux>(service.get(), 3, pile));
    EXPECT_EQ(resultat, octet ? 3 : 0) << int(octet);
  }
}

}  // namespace essai_invocable
}  // namespace korvo
