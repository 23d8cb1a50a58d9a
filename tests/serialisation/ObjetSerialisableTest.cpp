#include "serialisation/ObjetSerialisable.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "OctetsEssai.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FluxSerialisable.h"
#include "serialisation/FormateurTexte.h"
#include "serialisation/FormatsReseau.h"

namespace korvo {
namespace {

using tests::Chaine;
using tests::Hexa;
using tests::Octets;
using tests::operator+;

int gDestructions = 0;

// Writes one byte per format it serves through its own interface; TFSTout writes 0x01.
class TObjetFormats : public TObjetSerialisable, public virtual IFSElements, public virtual IFSModeRequete {
  KORVO_SERIALISABLE(TObjetFormats, TObjetSerialisable)
  KORVO_INTERFACES(TObjetSerialisable, IFSElements, IFSModeRequete)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  ~TObjetFormats() override { ++gDestructions; }
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->EcrireByte(0x01); }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->LireByte(Lu); }
  void SerialiserElements(IFormatter* f, TypeClasseFormatSerialisation) override { f->EcrireByte(0x02); }
  void DeserialiserElements(IFormatter* f, TypeClasseFormatSerialisation) override { f->LireByte(Lu); }
  void SerialiserRequete(IFormatter* f, TypeClasseFormatSerialisation format) override {
    f->EcrireByte(format == TFSModeRequete::Format() ? 0x03 : 0xFF);
  }
  void DeserialiserRequete(IFormatter* f, TypeClasseFormatSerialisation) override { f->LireByte(Lu); }
  uint8_t Lu = 0;
};

// No format interface of its own beyond those of every serialisable object.
class TObjetVide : public TObjetSerialisable {
  KORVO_SERIALISABLE(TObjetVide, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
};

class TContexte : public TObjetInterfacable, public virtual IContexteSerialisation {
  KORVO_CLASSE(TContexte, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IContexteSerialisation)
 public:
  TContexte() : TObjetInterfacable(true) {}
};

Octets Ecrire(TObjet* objet, TypeClasseFormatSerialisation format) {
  TMemoryStream flux;
  TBinaryFormatter f(nullptr, false, &flux);
  f.EcrireObjet(objet, format);
  return flux.Bytes();
}

TEST(ObjetSerialisable, InstanciateursAttachesUneFois) {
  TRef<IMetaInfoClasse> meta = DeclarerMetaInfoClasse<TObjetFormats>();
  TRef<IInstanciateur> premier = Supports<IInstanciateur>(meta);
  ASSERT_TRUE(premier);
  EXPECT_EQ(DeclarerMetaInfoClasse<TObjetFormats>(), meta);
  EXPECT_EQ(Supports<IInstanciateur>(meta), premier);
  EXPECT_TRUE(Supports<IInstanciateurObjetSerialisable>(meta));
}

TEST(ObjetSerialisable, DureeDeVieSelonLInstanciation) {
  TRef<IMetaInfoClasse> meta = DeclarerMetaInfoClasse<TObjetFormats>();
  gDestructions = 0;
  TObjet* proprietaire = Supports<IInstanciateur>(meta)->Instancier();
  { TRef<IInterface> reference(dynamic_cast<IInterface*>(proprietaire)); }
  EXPECT_EQ(gDestructions, 0);  // its reader owns it
  static_cast<TObjetInterfacable*>(proprietaire)->Liberer();
  EXPECT_EQ(gDestructions, 1);
  TObjet* compte = Supports<IInstanciateurObjetSerialisable>(meta)->InstancierAvecLiberation(true);
  { TRef<IInterface> reference(dynamic_cast<IInterface*>(compte)); }
  EXPECT_EQ(gDestructions, 2);  // freed by the last release
}

TEST(ObjetSerialisable, LeFormatChoisitLaSerialisation) {
  DeclarerMetaInfoClasse<TObjetFormats>();
  TObjetFormats* objet = Creer<TObjetFormats>().release();
  const Octets nom = Chaine("TOBJETFORMATS");
  EXPECT_EQ(Ecrire(objet, TFSTout::Format()), nom + Hexa("01"));
  EXPECT_EQ(Ecrire(objet, TFSElements::Format()), nom + Hexa("02"));
  EXPECT_EQ(Ecrire(objet, TFSModeRequete::Format()), nom + Hexa("03"));
  // Without the format's interface: the object's TFSTout serialisation.
  EXPECT_EQ(Ecrire(objet, TFSModeReponse::Format()), nom + Hexa("01"));
  EXPECT_EQ(Ecrire(objet, TFSPourTrace::Format()), nom + Hexa("01"));
  EXPECT_TRUE(TFSPourTrace::Format()->HeriteDe(TFSTout::Format()));
  EXPECT_FALSE(TFSTout::Format()->HeriteDe(TFSElements::Format()));
  objet->Liberer();

  // A trace is never read back: the object is created and keeps its initial values.
  TBytesStream flux(nom + Hexa("01"));
  TBinaryFormatter f(nullptr, false, &flux);
  TObjetFormats* lu = LireObjet<TObjetFormats>(&f, TFSPourTrace::Format());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Lu, 0);
  EXPECT_EQ(flux.Restant(), 1);
  lu->Liberer();
}

TEST(ObjetSerialisable, ObjetSansValeursNEcritQueSonNom) {
  DeclarerMetaInfoClasse<TObjetVide>();
  TObjetVide* objet = Creer<TObjetVide>().release();
  EXPECT_EQ(Ecrire(objet, TFSTout::Format()), Chaine("TOBJETVIDE"));
  objet->Liberer();
  TBytesStream flux(Chaine("TObjetVide"));
  TBinaryFormatter f(nullptr, false, &flux);
  TObjetVide* lu = LireObjet<TObjetVide>(&f, TFSTout::Format());
  ASSERT_NE(lu, nullptr);
  lu->Liberer();
}

TEST(ObjetSerialisable, ContexteTenuParLeFormateur) {
  TRef<IContexteSerialisation> contexte(CreerRef<TContexte>());
  TBinaryFormatter f(nullptr, false, nullptr);  // over a memory stream of its own
  EXPECT_FALSE(f.GetContexteSerialisation());
  f.SetContexteSerialisation(contexte.get());
  EXPECT_EQ(f.GetContexteSerialisation(), contexte);
  f.EcrireInteger(1);
  EXPECT_EQ(f.GetFlux()->GetSize(), 4);
}

TEST(FluxSerialisable, FormateurTexteRefuse) {
  TFluxSerialisable source;
  TFormateurTexte f(nullptr, "  ", "", false, nullptr);
  EXPECT_THROW(source.Serialiser(&f, TFSTout::Format()), EIntfCastError);
}

}  // namespace
}  // namespace korvo
