#pragma once

// The columns of the vault content's details view, in the order of their headers. The containers sort
// their children by the same numbers. The details view's header menu shows and hides the date and size
// columns (Name stays; Type is hidden); the View menu only switches between Details, List and Thumbnail.
struct ZELColumn
{
    enum Value : int
    {
        Name = 0,
        Type = 1,
        Modified = 2,
        Created = 3,
        // The stored size.
        Size = 4,
        // The size before encryption; no header, and a sort key only.
        OriginalSize = 5,
        Count = 6
    };
};
