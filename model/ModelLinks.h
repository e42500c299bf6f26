#pragma once
// Start-up wiring of the links the models leave open so that none of them has to know the others:
// role progress into the achievements and beginner tasks, the passed-level count into the
// training maps, and the server's loaded copy into every model. Safe to call more than once.
void installModelLinks();
