/*
 * Liste triée des éléments affichés, avec filtre et pagination.
 */
"use strict";

function ListeTriee(aElements, aTaillePage) {
  this.elements = aElements || [];
  this.taillePage = aTaillePage > 0 ? aTaillePage : 20;
  this.page = 0;
  /*[IF DEBUG]*/
  assert(Array.isArray(this.elements), "elements doit être un tableau");
  /*[ENDIF DEBUG]*/
}

ListeTriee.prototype.filtrer = function (aMotif) {
  var lExp = new RegExp(aMotif.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"), "i");
  return this.elements.filter(function (e) { return lExp.test(e.libellé); });
};

ListeTriee.prototype.nbPages = function () {
  return Math.ceil(this.elements.length / this.taillePage);
};

ListeTriee.prototype.suivante = function () {
  if (this.page + 1 < this.nbPages()) this.page++;
  else this.page = 0;
  return this.page;
};
