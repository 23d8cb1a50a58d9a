// The stored external files ("FICHIEREXTERNE", from 7.0.0: their relative path confined to the folder of their
// genre), attached documents ("DOJ", from 7.0.0), print formats ("FIM", from 8.0.0), translation changes
// ("MODIFICATIONTRADUCTION", from 11.0.0), accounts of the online service ("SORELO", from 10.0.0; the SQL row
// without password), import reports ("RAPPORTDIMPORT") and automatic import runs ("SOURCEIMPORTAUTO"), both
// stored from a version that depends on the base's product kind. Reading the external files of a base of the
// program's version undoes the external-file service's pending operations; writing the base makes it forget them.
// Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bases/Utilisateurs/GestionNetTableSorelo.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Sorelo.h"
#include "planning/stockage/NetTableZK_Imports_Genere.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

class IRetourArriereFichierExterne;

KORVO_RS(NetTableZK_FichierExterne, RetourArriere, "%s : opérations en attente sur les fichiers externes : %s");

struct TypeNetFichierExterneCP {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  std::string CheminRelatif;
  int64_t Taille = 0;
  std::string Checksum;
};
BOOST_DESCRIBE_STRUCT(TypeNetFichierExterneCP, (), (Ident, Genre, CheminRelatif, Taille, Checksum))

struct TypeNetDocumentJoint {
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentFichierExterne = 0;
  std::string PathOriginalSurClient;
};
BOOST_DESCRIBE_STRUCT(TypeNetDocumentJoint, (), (Ident, IdentProfesseur, IdentFichierExterne, PathOriginalSurClient))

struct TypeNetFormatImpression {
  uint32_t Ident = 0;
  std::string NomDuFormat;
  uint32_t GenreFormat = 0;
  uint32_t IdentFichierExterne = 0;
  TDateTime DateModification;
};
BOOST_DESCRIBE_STRUCT(TypeNetFormatImpression, (),
                      (Ident, NomDuFormat, GenreFormat, IdentFichierExterne, DateModification))

struct TypeNetModificationTraduction {
  uint32_t Ident = 0;
  std::string ValeurDefaut;
  std::string ValeurModifiee;
};
BOOST_DESCRIBE_STRUCT(TypeNetModificationTraduction, (), (Ident, ValeurDefaut, ValeurModifiee))

// The version from which the import reports and the automatic import runs are stored in a base of a product kind
// (empty: always).
std::vector<uint8_t> VersionCreationRapportDImport(uint8_t genreProduit);
std::vector<uint8_t> VersionCreationSourceImportAuto(uint8_t genreProduit);

// A relative path that leads out of the root of its genre (absolute, "..", or through a link when the root exists)
// is reported when read; the row keeps it, and the external-file service never opens it.
class TNetFichierExterneCP : public TNetXiZKType<TypeFichierExterne, TypeNetFichierExterneCP> {
  KORVO_CLASSE(TNetFichierExterneCP, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
  // Once read (not from a stream): a base of the program's version (three numbers) undoes the pending operations.
  void Deserialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // Once written (not for a base whose external files are handled apart): the pending operations are forgotten.
  void Serialiser(IFormatter* formateur, TypeClasseFormatSerialisation format) override;

 protected:
  void NetVersArticle(const TypeNetFichierExterneCP& net, TypeFichierExterne& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeFichierExterne& article, TypeNetFichierExterneCP& net,
                      TRef<IResultat>& erreurs) override;

 private:
  // The call on the base's service, when it was given one.
  void AppelerRetourArriere(const std::function<void(IRetourArriereFichierExterne&)>& appel);
};

class TNetFichierExterne : public TNetFichierExterneCP {
  KORVO_CLASSE(TNetFichierExterne, TNetFichierExterneCP)
 public:
  using TNetFichierExterneCP::TNetFichierExterneCP;
};

class TNetDocumentJoint : public TNetXiZKType<TypeDocumentJoint, TypeNetDocumentJoint> {
  KORVO_CLASSE(TNetDocumentJoint, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetDocumentJoint& net, TypeDocumentJoint& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeDocumentJoint& article, TypeNetDocumentJoint& net, TRef<IResultat>& erreurs) override;
};

class TNetFormatImpression : public TNetXiZKType<TypeFormatImpression, TypeNetFormatImpression> {
  KORVO_CLASSE(TNetFormatImpression, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetFormatImpression& net, TypeFormatImpression& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeFormatImpression& article, TypeNetFormatImpression& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetFormatImpression& net) override;
};

class TNetModificationTraduction : public TNetXiZKType<TypeModificationTraduction, TypeNetModificationTraduction> {
  KORVO_CLASSE(TNetModificationTraduction, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetModificationTraduction& net, TypeModificationTraduction& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeModificationTraduction& article, TypeNetModificationTraduction& net,
                      TRef<IResultat>& erreurs) override;
};

// The password stays in its sealed form both ways; the SQL row leaves it out.
class TNetSorelo : public TNetXiZKType<TypeSorelo, TypeNetSorelo> {
  KORVO_CLASSE(TNetSorelo, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetSorelo& net, TypeSorelo& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeSorelo& article, TypeNetSorelo& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetSorelo& net) override;
};

struct TInstanciateurFichierExterne {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurDocumentJoint {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurFormatImpression {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurModificationTraduction {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurSorelo {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
